#include "ai/Stellungswert.h"

#include <array>
#include <bit>

namespace {

constexpr int ProReihe = 10;  // per row a stone has come towards the other side
constexpr int ImZiel = 25;    // extra for a stone on one of the other side's home points
constexpr int ProZug = 4;     // per legal step
constexpr int Blockiert = 12; // per stone without a step

// The value of a player-2 stone on each cell. Player 1's board is the same
// turned half round, cell n becoming 26 - n, which maps the home points and
// the move rules onto each other.
constexpr std::array<int, 26> Feldwert = [] {
    std::array<int, 26> w{};
    for (int feld = 1; feld <= 25; ++feld) w[feld] = ProReihe * ((feld - 1) / 5);
    for (int feld : {16, 20, 21, 22, 23, 24, 25}) w[feld] += ImZiel;
    return w;
}();

int Seite(const TSuchstellung& s, std::uint8_t spieler) {
    int wert = 0;
    for (TFelder m = s.Steine[spieler]; m != 0; m &= m - 1) {
        const int feld = std::countr_zero(m) + 1;
        wert += Feldwert[spieler == 2 ? feld : 26 - feld];
    }
    const TBeweglichkeit b = Beweglichkeit(s, spieler);
    const int blockiert = std::popcount(s.Steine[spieler] & ~b.Bewegliche);
    return wert + ProZug * b.Zuege - Blockiert * blockiert;
}

} // namespace

int Stellungswert(const TSuchstellung& s) {
    return Seite(s, s.AmZug) - Seite(s, static_cast<std::uint8_t>(3 - s.AmZug));
}
