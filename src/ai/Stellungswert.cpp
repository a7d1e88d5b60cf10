#include "ai/Stellungswert.h"

#include <array>

namespace {

constexpr int ProReihe = 10; // per row a stone has come down (player 2's view)
constexpr int ImZiel = 25;   // extra for a stone on one of the other side's home points
constexpr int ProZug = 2;    // per legal step

// The value of a player-2 stone on each cell. Player 1's board is the same
// turned half round, cell n becoming 26 - n, which maps the home points and
// the move rules onto each other.
constexpr std::array<int, 26> Feldwert = [] {
    std::array<int, 26> w{};
    for (int feld = 1; feld <= 25; ++feld) w[feld] = ProReihe * ((feld - 1) / 5);
    for (int feld : {16, 20, 21, 22, 23, 24, 25}) w[feld] += ImZiel;
    return w;
}();

} // namespace

int Stellungswert(const TSuchstellung& s, int zuegeAmZug) {
    int spieler2 = 0;
    for (int feld = 1; feld <= 25; ++feld) {
        if (s.T.Brett[feld] == 2)
            spieler2 += Feldwert[feld];
        else if (s.T.Brett[feld] == 1)
            spieler2 -= Feldwert[26 - feld];
    }
    const std::uint8_t anderer = static_cast<std::uint8_t>(3 - s.AmZug);
    const int beweglichkeit = ProZug * (zuegeAmZug - ZahlDerZuege(s, anderer));
    return (s.AmZug == 2 ? spieler2 : -spieler2) + beweglichkeit;
}
