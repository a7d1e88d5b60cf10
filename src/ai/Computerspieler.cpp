// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Computerspieler.h"

#include "ai/Anfaengerzug.h"
#include "ai/Suchstellung.h"
#include "game/Zuege.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

constexpr int MeisterTabellenBits = 19; // 512 Ki entries, about 12 MB
constexpr int TippTabellenBits = 17;
constexpr int AnfaengerTabellenBits = 14;
// The beginner's look ahead once it leads the race, and by how many steps
// it must lead. Under the classic rules, where its moves are spoiled less
// often but worse, it finishes from a smaller lead: with 3 it beat the
// random mover in 91 % of 1,600 games, with 2 in 94 %.
constexpr std::uint32_t AnfaengerBudget = 2000;
constexpr int AnfaengerVorsprung = 3;
constexpr int AnfaengerVorsprungKlassisch = 2;

// The table computer's draw: a uniform whole number from 0 to 55, one per
// entry of its 7 x 8 scores.
int Tischziehung(std::mt19937& generator) {
    return std::uniform_int_distribution<int>(0, 55)(generator);
}

// The thread that searches yields to the one that draws: on a busy machine
// the player's move is still painted at once. Linux gives each thread a
// niceness of its own; elsewhere nothing changes.
void Nachrangig() {
#ifdef __linux__
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int jetzt = getpriority(PRIO_PROCESS, tid);
    if (errno == 0) setpriority(PRIO_PROCESS, tid, std::min(jetzt + 5, 19));
#endif
}

// Whether `spieler`'s stones need clearly fewer steps to the other side's
// home points than the other side's stones need to his.
bool VornImRennen(const TTurnier& t, std::uint8_t spieler, TRennwege& rennwege) {
    const TSuchstellung s = SuchstellungAus(t, spieler);
    const int vorsprung =
        rennwege.Von(s, static_cast<std::uint8_t>(3 - spieler)) - rennwege.Von(s, spieler);
    return vorsprung >= (Klassisch(s) ? AnfaengerVorsprungKlassisch : AnfaengerVorsprung);
}

std::uint32_t Knotenbudget(const TDenkgrenze& g) {
    return g.Knoten ? g.Knoten : std::numeric_limits<std::uint32_t>::max();
}

bool WaehleAufStufe(TEngineDaten& d, Spielstaerke stufe, const TDenkgrenze& grenze,
                    const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> verlauf,
                    std::uint8_t& von, std::uint8_t& nach, const std::atomic<bool>* stopp) {
    if (spieler != 1 && spieler != 2) return false;
    switch (stufe) {
    case Spielstaerke::Stark:
        return WaehleStarkenZug(t, spieler, verlauf, d.Stark, von, nach);
    case Spielstaerke::Meister: {
        TSuchende ende;
        ende.Stopp = stopp;
        if (grenze.Zeit.count() > 0) ende.Frist = std::chrono::steady_clock::now() + grenze.Zeit;
        return WaehleStarkenZug(t, spieler, verlauf, d.Meister, von, nach, Knotenbudget(grenze),
                                MeisterTabellenBits, ende, TBewertung::Meister);
    }
    case Spielstaerke::Anfaenger:
        // Once ahead in the race the beginner finishes the game with a short
        // look ahead by the master's judgement, so a game it has won does not
        // drag on; before that, and where the look ahead would go back to a
        // position of the game so far, it plays the table's spoiled moves.
        if (VornImRennen(t, spieler, d.Anfaenger.Rennwege)) {
            std::uint8_t v = 0, n = 0;
            if (!WaehleStarkenZug(t, spieler, verlauf, d.Anfaenger, v, n, AnfaengerBudget,
                                  AnfaengerTabellenBits, {}, TBewertung::Meister))
                return false;
            if (!FuehrtZurueck(t, spieler, {v, n}, verlauf)) {
                von = v;
                nach = n;
                return true;
            }
        }
        break;
    case Spielstaerke::Normal:
        break;
    }
    // The table computer only knows player 2's side.
    const TTurnier brett = spieler == 2 ? t : Gedreht(t);
    std::vector<TTurnier> gedreht;
    if (spieler == 1 && stufe == Spielstaerke::Anfaenger)
        for (const TTurnier& f : verlauf) {
            gedreht.push_back(Gedreht(f));
            gedreht.back().AmZug = static_cast<std::uint8_t>(3 - f.AmZug);
        }
    const std::span<const TTurnier> frueher = spieler == 2 ? verlauf : gedreht;
    const std::function<int()> zufall = [&d] { return Tischziehung(d.Generator); };
    TRichtungen r{};
    std::uint8_t s = 0, z = 0;
    const bool gefunden = stufe == Spielstaerke::Anfaenger
                              ? WaehleAnfaengerZug(brett, frueher, d.Tabelle, r, zufall, s, z)
                              : WaehleComputerZug(brett, d.Tabelle, r, zufall, s, z);
    if (!gefunden) return false;
    von = spieler == 2 ? s : static_cast<std::uint8_t>(26 - s);
    nach = spieler == 2 ? z : static_cast<std::uint8_t>(26 - z);
    return true;
}

} // namespace

TTurnier Gedreht(const TTurnier& t) {
    TTurnier g = t;
    for (int n = 1; n <= 25; ++n) {
        const std::int32_t v = t.Brett[26 - n];
        g.Brett[n] = v == 1 ? 2 : v == 2 ? 1 : v;
    }
    return g;
}

// One choice on a worker thread. The thread holds it (and its engine data)
// until it ends, whatever became of the player.
struct TDenkauftrag {
    std::atomic<bool> Stopp{false};
    std::mutex M;
    std::condition_variable Fertig;
    bool Erledigt = false;
    TComputerspieler::TErgebnis Ergebnis{};
    TComputerspieler::Meldung Melde; // empty once the choice is dropped

    // Done with its engine data.
    bool IstErledigt() {
        std::lock_guard<std::mutex> sperre(M);
        return Erledigt;
    }
};

Spielstaerke StaerkeAusName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(StaerkeNamen); ++i)
        if (StaerkeNamen[i] == name) return static_cast<Spielstaerke>(i);
    return Spielstaerke::Normal;
}

std::string_view NameDerStaerke(Spielstaerke s) {
    const auto i = static_cast<std::size_t>(s);
    return i < std::size(StaerkeNamen) ? StaerkeNamen[i] : "Normal";
}

TComputerspieler::TComputerspieler(std::uint32_t saat)
    : Daten_(std::make_shared<TEngineDaten>()), Saat_(saat ^ 0x9e3779b9u) {
    Daten_->Generator.seed(saat);
}

TComputerspieler::~TComputerspieler() {
    Verwirf();
}

int TComputerspieler::Zufallszahl() {
    return Tischziehung(Daten_->Generator);
}

bool TComputerspieler::Waehle(const TTurnier& t, std::uint8_t spieler,
                              std::span<const TTurnier> verlauf, std::uint8_t& von,
                              std::uint8_t& nach, const std::atomic<bool>* stopp) {
    return WaehleAufStufe(*Daten_, Stufe, Meistergrenze, t, spieler, verlauf, von, nach, stopp);
}

bool TComputerspieler::Tipp(const TTurnier& t, std::uint8_t spieler,
                            std::span<const TTurnier> verlauf, std::uint8_t& von,
                            std::uint8_t& nach) {
    return WaehleStarkenZug(t, spieler, verlauf, Tipp_, von, nach, TippBudget, TippTabellenBits, {},
                            TBewertung::Meister);
}

Tippwahl TComputerspieler::Tippgeber() {
    return [this](const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> verlauf,
                  std::uint8_t& von,
                  std::uint8_t& nach) { return Tipp(t, spieler, verlauf, von, nach); };
}

void TComputerspieler::Beginne(std::uint32_t nr, const TTurnier& t,
                               std::span<const TTurnier> verlauf, Meldung melde) {
    Verwirf();
    // A dropped choice may still be working on the data; the next one gets
    // data of its own, with a fresh seed.
    if (Letzter_ && !Letzter_->IstErledigt()) {
        auto neu = std::make_shared<TEngineDaten>();
        neu->Generator.seed(Saat_());
        Daten_ = std::move(neu);
    }
    auto auftrag = std::make_shared<TDenkauftrag>();
    auftrag->Melde = std::move(melde);
    Auftrag_ = auftrag;
    Letzter_ = auftrag;
    std::thread([auftrag, daten = Daten_, stufe = Stufe, grenze = Meistergrenze, t, nr,
                 frueher = std::vector<TTurnier>(verlauf.begin(), verlauf.end())] {
        Nachrangig();
        std::uint8_t von = 0, nach = 0;
        const bool gefunden =
            WaehleAufStufe(*daten, stufe, grenze, t, 2, frueher, von, nach, &auftrag->Stopp);
        std::lock_guard<std::mutex> sperre(auftrag->M);
        auftrag->Ergebnis = {nr, gefunden, von, nach};
        auftrag->Erledigt = true;
        if (auftrag->Melde) auftrag->Melde(nr, gefunden, von, nach);
        auftrag->Fertig.notify_all();
    }).detach();
}

void TComputerspieler::Verwirf() {
    if (!Auftrag_) return;
    {
        std::lock_guard<std::mutex> sperre(Auftrag_->M);
        Auftrag_->Melde = nullptr;
    }
    Auftrag_->Stopp = true;
    Auftrag_.reset();
}

std::optional<TComputerspieler::TErgebnis> TComputerspieler::Sofort() {
    if (!Auftrag_) return std::nullopt;
    const std::shared_ptr<TDenkauftrag> auftrag = std::move(Auftrag_);
    std::unique_lock<std::mutex> sperre(auftrag->M);
    auftrag->Melde = nullptr;
    auftrag->Stopp = true;
    auftrag->Fertig.wait(sperre, [&] { return auftrag->Erledigt; });
    return auftrag->Ergebnis;
}
