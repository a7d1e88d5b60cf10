// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/StarkerZug.h"

#include "ai/Stellungswert.h"
#include "ai/Suchstellung.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr int Matt = 30000; // a win now; a win n plies ahead scores Matt - n
constexpr int MattGrenze = 29000;
constexpr int Unendlich = 32000;
constexpr int MaxPly = 64;
constexpr int StarkeTabellenBits = 16;
// How many positions pass between two looks at the clock and the flag.
constexpr std::uint32_t Blickabstand = 1024;
// The searching side's score for going back to a position seen before: a
// small loss on the evaluation's own scale, not a score relative to where it
// stands. Tried both ways against the normal computer; the fixed score won
// more games, by far under the classic rules.
constexpr int Verachtung = 20;

enum : std::uint8_t { Exakt = 1, Untergrenze = 2, Obergrenze = 3 };

// Win scores are stored relative to the position, not to the root.
int ZurTabelle(int wert, int ply) {
    if (wert > MattGrenze) return wert + ply;
    if (wert < -MattGrenze) return wert - ply;
    return wert;
}
int AusTabelle(int wert, int ply) {
    if (wert > MattGrenze) return wert - ply;
    if (wert < -MattGrenze) return wert + ply;
    return wert;
}

// What a value found between the bounds alpha and beta says of the position.
std::uint8_t Art(int wert, int alpha, int beta) {
    if (wert <= alpha) return Obergrenze;
    if (wert >= beta) return Untergrenze;
    return Exakt;
}

class TSuche {
  public:
    TSuche(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> frueher,
           TStarkeDaten& daten, std::uint32_t budget, const TSuchende& ende, TBewertung bewertung)
        : S(SuchstellungAus(t, spieler)), D(daten), Budget(budget), Ende(ende), Ich(spieler),
          Maske(daten.Tabelle.size() - 1), Bewertung(bewertung),
          Vorzug(bewertung == TBewertung::Meister && EineSchrittart(S)) {
        for (const TTurnier& f : frueher) Frueher.push_back(SuchstellungAus(f, f.AmZug).Schluessel);
        std::sort(Frueher.begin(), Frueher.end());
    }

    bool Wurzel(TZug& bester);
    std::uint32_t Knoten = 0;

  private:
    using TWurzelwerte = std::array<std::array<int, 26>, 26>; // by a step's cells
    struct TRunde {
        TZug Bester;
        int Wert;
        int Fertig;
    };
    TRunde Runde(const TZugliste& zuege, int n, int tiefe, TWurzelwerte& werte);
    int Negamax(int tiefe, int alpha, int beta, int ply);
    bool Wiederholt(int ply) const;
    void Ordne(TZugliste& zuege, int n, TZug tabellenZug, int ply) const;
    void MerkeSchnitt(TZug z, int tiefe, int ply);
    bool Ausgeschoepft();
    TTabellenEintrag& Eintrag() { return D.Tabelle[S.Schluessel & Maske]; }

    TSuchstellung S;
    TStarkeDaten& D;
    std::uint32_t Budget;
    TSuchende Ende;
    std::uint8_t Ich;
    std::size_t Maske;
    TBewertung Bewertung;
    // Among root steps the search values alike, take the one the judgement
    // likes best right after it. With sideways steps alone nearly every line
    // can be undone within the horizon, so progress now and progress later
    // look the same, and the master put it off until the other side had shut
    // its last points: against the normal computer 28 of 300 games capped,
    // with this 4; against the random mover 7 and 2 (20,000 positions per
    // move, three seeds). Against the normal computer with exchanges alone
    // 25 of 400 capped, with this 13; with straight steps alone 35 of 400,
    // with this 21 (four seeds each); against the random mover alike. Under
    // the classic rules it locked more up, with every kind of step it made
    // no difference.
    bool Vorzug;
    bool Abbruch = false;
    std::array<std::array<TZug, 2>, MaxPly> Killer{};
    std::array<std::array<int, 26>, 26> Historie{};
    std::vector<std::uint64_t> Frueher;       // positions of the game so far, sorted
    std::array<std::uint64_t, MaxPly> Pfad{}; // positions from the root to here
};

// A position seen before in the game or on the way here, with the same side
// to move. The game has no draw, so going round in circles only postpones.
bool TSuche::Wiederholt(int ply) const {
    for (int p = ply - 2; p >= 0; p -= 2)
        if (Pfad[p] == S.Schluessel) return true;
    return std::binary_search(Frueher.begin(), Frueher.end(), S.Schluessel);
}

// Best first: the table's move, the two killers of this ply, then by how
// often a step caused a cut-off elsewhere. Stable, so ties keep cell order.
void TSuche::Ordne(TZugliste& zuege, int n, TZug tabellenZug, int ply) const {
    std::array<int, MaxZuege> rang{};
    for (int i = 0; i < n; ++i) {
        const TZug z = zuege[i];
        if (z == tabellenZug)
            rang[i] = 1 << 30;
        else if (z == Killer[ply][0])
            rang[i] = 1 << 29;
        else if (z == Killer[ply][1])
            rang[i] = 1 << 28;
        else
            rang[i] = Historie[z.Von][z.Nach];
    }
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && rang[j] > rang[j - 1]; --j) {
            std::swap(rang[j], rang[j - 1]);
            std::swap(zuege[j], zuege[j - 1]);
        }
}

bool TSuche::Ausgeschoepft() {
    if (++Knoten > Budget) return true;
    if (Knoten % Blickabstand != 0) return false;
    if (Ende.Stopp && Ende.Stopp->load(std::memory_order_relaxed)) return true;
    return Ende.Frist && std::chrono::steady_clock::now() >= *Ende.Frist;
}

int TSuche::Negamax(int tiefe, int alpha, int beta, int ply) {
    if (Ausgeschoepft()) {
        Abbruch = true;
        return 0;
    }
    // The side that has just moved wins by the home points first, then by
    // leaving this side without a step.
    if (VorgaengerHatHeim(S)) return -(Matt - ply);
    if (Wiederholt(ply)) return S.AmZug == Ich ? -Verachtung : Verachtung;
    Pfad[ply] = S.Schluessel;
    TZugliste zuege;
    const int n = Zuege(S, zuege);
    if (n == 0) return -(Matt - ply);
    if (tiefe <= 0 || ply >= MaxPly - 1)
        return Bewertung == TBewertung::Meister ? Meisterwert(S, Ich, D.Rennwege)
                                                : Stellungswert(S, Ich, D.Rennwege);

    TTabellenEintrag& e = Eintrag();
    TZug tabellenZug{};
    if (e.Suche == D.Suche && e.Schluessel == S.Schluessel) {
        tabellenZug = {e.Von, e.Nach};
        if (e.Tiefe >= tiefe) {
            const int w = AusTabelle(e.Wert, ply);
            if (e.Art == Exakt || (e.Art == Untergrenze && w >= beta) ||
                (e.Art == Obergrenze && w <= alpha))
                return w;
        }
    }
    Ordne(zuege, n, tabellenZug, ply);

    const int alphaAnfang = alpha;
    int bester = -Unendlich;
    TZug besterZug = zuege[0];
    for (int i = 0; i < n; ++i) {
        const TZug z = zuege[i];
        Tausche(S, z);
        const int w = -Negamax(tiefe - 1, -beta, -alpha, ply + 1);
        Tausche(S, z);
        if (Abbruch) return 0;
        if (w > bester) {
            bester = w;
            besterZug = z;
        }
        if (w > alpha) alpha = w;
        if (alpha >= beta) {
            MerkeSchnitt(z, tiefe, ply);
            break;
        }
    }
    // Always replace: what is written last belongs to the position nearer
    // the root, which cost the most to find.
    e = {S.Schluessel,
         D.Suche,
         static_cast<std::int16_t>(ZurTabelle(bester, ply)),
         static_cast<std::int8_t>(tiefe),
         Art(bester, alphaAnfang, beta),
         besterZug.Von,
         besterZug.Nach};
    return bester;
}

// A move that refuted the position is tried early at the same ply and,
// weighted by the depth searched below it, anywhere.
void TSuche::MerkeSchnitt(TZug z, int tiefe, int ply) {
    if (!(z == Killer[ply][0])) {
        Killer[ply][1] = Killer[ply][0];
        Killer[ply][0] = z;
    }
    Historie[z.Von][z.Nach] += tiefe * tiefe;
}

// One iteration over the root steps, in their order, `tiefe` plies deep:
// the best step, its value (-Unendlich when none was finished) and how many
// steps were finished before the search was cut short. Each finished step's
// value goes to `werte`.
TSuche::TRunde TSuche::Runde(const TZugliste& zuege, int n, int tiefe, TWurzelwerte& werte) {
    TRunde r{zuege[0], -Unendlich, 0};
    int besterDanach = -Unendlich; // the judgement right after r.Bester
    for (; r.Fertig < n; ++r.Fertig) {
        const TZug z = zuege[r.Fertig];
        Tausche(S, z);
        // One below the best so far, so a step that ties comes back with
        // its exact value, not as a bound.
        const int grenze = Vorzug && r.Wert > -Unendlich ? r.Wert - 1 : r.Wert;
        const int w = -Negamax(tiefe - 1, -Unendlich, -grenze, 1);
        const int danach = Vorzug && w >= r.Wert ? -Meisterwert(S, Ich, D.Rennwege) : 0;
        Tausche(S, z);
        if (Abbruch) break;
        werte[z.Von][z.Nach] = w;
        if (w > r.Wert || (Vorzug && w == r.Wert && danach > besterDanach)) {
            r.Bester = z;
            r.Wert = w;
            besterDanach = danach;
        }
    }
    return r;
}

bool TSuche::Wurzel(TZug& bester) {
    TZugliste zuege;
    const int n = Zuege(S, zuege);
    if (n == 0) return false;
    bester = zuege[0];
    D.Tiefe = 0;
    D.Wert = 0;
    if (n == 1) return true;
    Pfad[0] = S.Schluessel;
    TWurzelwerte vorher{}, hier{}; // of the last finished iteration, and of this one
    for (int tiefe = 1; tiefe < MaxPly - 1; ++tiefe) {
        // The previous iteration's best step goes first.
        Ordne(zuege, n, bester, 0);
        const TRunde r = Runde(zuege, n, tiefe, hier);
        if (Abbruch) {
            // A cut-short iteration still counts for the steps it finished:
            // each of them was searched fully and the old best came first.
            if (r.Wert > -Unendlich) {
                bester = r.Bester;
                D.Wert = r.Wert;
            }
            // But when every step it finished, the old best among them, is
            // a proven loss, the master takes a step not yet searched this
            // deep: the one the last iteration valued most. The strong
            // computer keeps to its old best; in 1,000 games against the
            // normal computer and the random mover this came up once for it,
            // and the game was then lost instead of capped.
            if (Bewertung == TBewertung::Meister && tiefe > 1 && r.Wert > -Unendlich &&
                r.Wert < -MattGrenze) {
                bester = *std::max_element(
                    zuege.begin() + r.Fertig, zuege.begin() + n,
                    [&](TZug a, TZug b) { return vorher[a.Von][a.Nach] < vorher[b.Von][b.Nach]; });
                D.Wert = vorher[bester.Von][bester.Nach];
            }
            break;
        }
        vorher = hier;
        bester = r.Bester;
        D.Wert = r.Wert;
        D.Tiefe = tiefe;
        if (r.Wert > MattGrenze || r.Wert < -MattGrenze) break;
    }
    return true;
}

} // namespace

bool WaehleStarkenZug(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> frueher,
                      TStarkeDaten& daten, std::uint8_t& startfeld, std::uint8_t& zielfeld,
                      std::uint32_t budget) {
    return WaehleStarkenZug(t, spieler, frueher, daten, startfeld, zielfeld, budget,
                            StarkeTabellenBits, {});
}

bool WaehleStarkenZug(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> frueher,
                      TStarkeDaten& daten, std::uint8_t& startfeld, std::uint8_t& zielfeld,
                      std::uint32_t budget, int tabellenBits, const TSuchende& ende,
                      TBewertung bewertung) {
    if (spieler != 1 && spieler != 2) return false;
    const std::size_t groesse = std::size_t{1} << tabellenBits;
    if (daten.Tabelle.size() != groesse) daten.Tabelle.assign(groesse, {});
    ++daten.Suche;
    TSuche suche(t, spieler, frueher, daten, budget, ende, bewertung);
    TZug zug;
    const bool gefunden = suche.Wurzel(zug);
    daten.Knoten = std::min(suche.Knoten, budget);
    if (!gefunden) return false;
    startfeld = zug.Von;
    zielfeld = zug.Nach;
    return true;
}
