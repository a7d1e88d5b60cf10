#include "ai/Suchstellung.h"

#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zugregeln.h"

#include <utility>

namespace {

// Fixed random keys per cell and stone, made at compile time so every build
// hashes alike.
constexpr std::uint64_t Mische(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct TSchluessel {
    std::array<std::array<std::uint64_t, 3>, 26> Stein{};
    std::uint64_t Spieler2 = Mische(1000);
};

constexpr TSchluessel Schluessel = [] {
    TSchluessel k;
    for (int feld = 0; feld < 26; ++feld)
        for (int wert = 1; wert <= 2; ++wert)
            k.Stein[feld][wert] = Mische(static_cast<std::uint64_t>(feld * 3 + wert));
    return k;
}();

std::uint64_t SteinSchluessel(std::int32_t wert, int feld) {
    return wert == 1 || wert == 2 ? Schluessel.Stein[feld][wert] : 0;
}

} // namespace

TSuchstellung SuchstellungAus(const TTurnier& t, std::uint8_t amZug) {
    TSuchstellung s{t, amZug, 0};
    for (int feld = 1; feld <= 25; ++feld) s.Schluessel ^= SteinSchluessel(t.Brett[feld], feld);
    if (amZug == 2) s.Schluessel ^= Schluessel.Spieler2;
    return s;
}

int Zuege(const TSuchstellung& s, TZugliste& zuege) {
    int n = 0;
    TRichtungen r{};
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        if (s.T.Brett[feld] != s.AmZug || !ZugMoeglich(s.T, feld, s.AmZug, r)) continue;
        for (int d = 1; d <= 8 && n < 56; ++d)
            if (r[d]) zuege[n++] = {feld, static_cast<std::uint8_t>(feld + Richtung[d])};
    }
    return n;
}

int ZahlDerZuege(const TSuchstellung& s, std::uint8_t spieler) {
    int n = 0;
    TRichtungen r{};
    for (std::uint8_t feld = 1; feld <= 25; ++feld)
        if (s.T.Brett[feld] == spieler && ZugMoeglich(s.T, feld, spieler, r))
            for (int d = 1; d <= 8; ++d) n += r[d];
    return n;
}

void Tausche(TSuchstellung& s, TZug z) {
    std::int32_t& von = s.T.Brett[z.Von];
    std::int32_t& nach = s.T.Brett[z.Nach];
    s.Schluessel ^= SteinSchluessel(von, z.Von) ^ SteinSchluessel(nach, z.Nach) ^
                    SteinSchluessel(von, z.Nach) ^ SteinSchluessel(nach, z.Von);
    std::swap(von, nach);
    s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
    s.Schluessel ^= Schluessel.Spieler2;
}

bool VorgaengerHatHeim(const TSuchstellung& s) {
    return HeimBesetzt(s.T, static_cast<std::uint8_t>(3 - s.AmZug));
}
