// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Turnierablauf.h"

#include "game/Brettmarken.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

namespace {

void Stoppe(Turnierablauf& a, Folgen& f) {
    a.UhrLaeuft = false;
    f.Uhr = Uhrbefehl::Stoppen;
}

// The record of the next game: its starting player, full times, the start
// position.
void RichteNaechstesSpielEin(TTurnier& t) {
    // The byte wraps after 255 games; odd and even still alternate.
    ++t.SpielNr;
    t.AmZug = t.SpielNr % 2 == 1 ? 1 : 2;
    t.Restzeit1 = t.Zeitlimit;
    t.Restzeit2 = t.Zeitlimit;
    for (int i = 0; i < 26; ++i) t.Brett[i] = Startbrett[i];
}

// Nothing selected, announced or hinted.
void KeineAuswahl(Spielstand& s) {
    s.Startfeld = 0;
    s.Zielfeld = 0;
    s.TippVon = 0;
    s.TippNach = 0;
}

// A game begins or resumes with the clock stopped, nothing selected, the
// keyboard cursor on the first point, no choice of the computer awaited and
// no moves to take back.
void Ruhestellung(Turnierablauf& a, Folgen& f) {
    a.S.Cursorfeld = 1;
    KeineAuswahl(a.S);
    Stoppe(a, f);
    a.Denkt = false;
    a.Verlauf.Leere();
    a.SpielVorbei = false;
}

} // namespace

void Folgen::Dazu(const Folgen& spaeter) {
    if (spaeter.Effekt) Effekt = spaeter.Effekt;
    if (spaeter.Uhr == Uhrbefehl::Starten && Uhr == Uhrbefehl::Stoppen)
        Uhr = Uhrbefehl::Neustarten; // stopped, then started: a fresh second
    else if (spaeter.Uhr != Uhrbefehl::Lassen)
        Uhr = spaeter.Uhr;
    LeistenNeu |= spaeter.LeistenNeu;
    AmZugNeu |= spaeter.AmZugNeu;
    ZeitNeu |= spaeter.ZeitNeu;
    PunkteNeu |= spaeter.PunkteNeu;
    Neuzeichnen |= spaeter.Neuzeichnen;
    Sichern |= spaeter.Sichern;
    if (spaeter.Sieger) Sieger = spaeter.Sieger;
    if (spaeter.Denken) Denken = spaeter.Denken;
}

Zuganzeige ZuganzeigeVon(const TTurnier& t) {
    Zuganzeige z;
    if (t.AmZug != 1 && t.AmZug != 2) return z;
    z.Balken = t.AmZug;
    if (t.Zeitmodus != 0) {
        z.Zeitlabel = t.AmZug;
        z.Sekunden = t.AmZug == 1 ? t.Restzeit1 : t.Restzeit2;
    }
    return z;
}

std::string SiegerName(const TTurnier& t, std::uint8_t sieger) {
    if (sieger == 1) return Text(t.Name1);
    return t.Gegner == 0 ? NameDesComputers : Text(t.Name2);
}

const char* SiegerKlang(const TTurnier& t, std::uint8_t sieger) {
    return sieger == 2 && t.Gegner == 0 ? "ton3.wav" : "ton4.wav";
}

void Einstellungsvorgaben(TTurnier& t) {
    t.Gegner = 0;
    Setze(t.Name1, "Spieler");
    Setze(t.Name2, "Computer");
    t.Zeitmodus = 0;
    t.Zeitlimit = 0;
    t.ErlaubtSenkrecht = 0;
    t.ErlaubtWaagerecht = 0;
    t.ErlaubtTausch = 0;
}

Folgen Turnierablauf::Mausklick(bool linkeTaste, std::uint8_t feld) {
    Folgen f;
    if (S.Turnier.AmZug == 1 && linkeTaste) {
        // The mouse takes over from the keys: the frame goes.
        f.Neuzeichnen = S.Tastatur1;
        S.Tastatur1 = false;
        f.Dazu(WaehleOderZiehe(feld, 1));
        // The victory dialog comes first; its yes begins the next game.
        if (f.Sieger) return f;
    }
    return MitComputerAntwort(f);
}

namespace {

bool Spieltaste(int taste) {
    switch (taste) {
    case Taste::Enter:
    case Taste::Leertaste:
    case Taste::Esc:
    case Taste::Links:
    case Taste::Ziffer4:
    case Taste::Hoch:
    case Taste::Ziffer5:
    case Taste::Rechts:
    case Taste::Ziffer6:
    case Taste::Runter:
    case Taste::Ziffer2:
        return true;
    default:
        return false;
    }
}

} // namespace

Folgen Turnierablauf::TasteGedrueckt(int taste) {
    const TTurnier& t = S.Turnier;
    // Between two humans the keys are player 2's. Against the computer
    // player 1 may play with them instead of the mouse; his first game key
    // brings up the frame.
    if (t.Gegner == 0 && t.AmZug == 1 && !UhrLaeuft && Spieltaste(taste)) S.Tastatur1 = true;
    const std::uint8_t spieler = Tastaturspieler(S);
    if (spieler == 0 || t.AmZug != spieler) return {};
    Folgen f;
    // The cursor wraps around within its row or column.
    std::uint8_t& c = S.Cursorfeld;
    switch (taste) {
    case Taste::Enter:
    case Taste::Leertaste:
        f = WaehleOderZiehe(c, spieler);
        break;
    case Taste::Esc:
        S.Startfeld = 0;
        break;
    case Taste::Links:
    case Taste::Ziffer4:
        c = c % 5 == 1 ? c + 4 : c - 1;
        break;
    case Taste::Hoch:
    case Taste::Ziffer5:
        c = c <= 5 ? c + 20 : c - 5;
        break;
    case Taste::Rechts:
    case Taste::Ziffer6:
        c = c % 5 == 0 ? c - 4 : c + 1;
        break;
    case Taste::Runter:
    case Taste::Ziffer2:
        c = c >= 21 ? c - 20 : c + 5;
        break;
    default:
        break;
    }
    f.Neuzeichnen = true;
    if (f.Sieger) return f;
    return MitComputerAntwort(f);
}

Folgen Turnierablauf::MitComputerAntwort(Folgen f) {
    if (S.Turnier.Gegner == 0 && S.Turnier.AmZug == 2 && !UhrLaeuft) f.Dazu(ComputerZug());
    return f;
}

Folgen Turnierablauf::WaehleOderZiehe(std::uint8_t feld, std::uint8_t spieler) {
    TTurnier& t = S.Turnier;
    Folgen f;
    if (S.Startfeld == 0) {
        if (t.Zeitmodus != 0 && !UhrLaeuft) {
            UhrLaeuft = true;
            f.Uhr = Uhrbefehl::Starten;
        }
        S.Startfeld = feld <= 25 ? feld : 0;
        if (t.Brett[S.Startfeld] != spieler ||
            !ZugMoeglich(t, S.Startfeld, spieler, S.Richtungen)) {
            S.Startfeld = 0;
        } else {
            f.Effekt = TonAuswahl;
            // A selection puts the hint aside.
            S.TippVon = 0;
            S.TippNach = 0;
        }
        f.Neuzeichnen = true;
        return f;
    }
    S.Zielfeld = feld;
    for (int d = 1; d <= 8; ++d) {
        if (S.Startfeld + Richtung[d] == S.Zielfeld && S.Richtungen[d] == 1) {
            f.Effekt = TonZug;
            Ziehe(S.Startfeld, S.Zielfeld);
            S.Startfeld = 0;
            f.Dazu(SpielerWechsel());
            return f;
        }
    }
    S.Startfeld = 0;
    f.Neuzeichnen = true;
    return f;
}

Folgen Turnierablauf::UhrTimer() {
    TTurnier& t = S.Turnier;
    Folgen f;
    if (t.Gegner == 1) {
        if (t.AmZug != 1 && t.AmZug != 2) return f;
        std::int32_t& rest = t.AmZug == 1 ? t.Restzeit1 : t.Restzeit2;
        if (rest <= 0) {
            Ausgang = Spielausgang::Zeit;
            return SpielEnde(t.AmZug == 1 ? 2 : 1);
        }
        --rest;
        f.ZeitNeu = true;
        return f;
    }
    // Completing the computer's announced move. While its choice is still
    // awaited the clock goes on; without one there is nothing to complete,
    // and the clock has no business running.
    if (Denkt) return f;
    if (!Ziehe(S.Startfeld, S.Zielfeld)) {
        Stoppe(*this, f);
        return f;
    }
    S.Startfeld = 0;
    f.Effekt = TonZug;
    f.Neuzeichnen = true;
    Stoppe(*this, f);
    f.Dazu(SpielerWechsel());
    return f;
}

Folgen Turnierablauf::SpielerWechsel() {
    TTurnier& t = S.Turnier;
    const std::uint8_t am = t.AmZug == 1 ? 1 : 2;
    const std::uint8_t naechster = am == 1 ? 2 : 1;
    if (GewinntNachZug(t, am, S.Richtungen)) {
        Ausgang = HeimBesetzt(t, am) ? Spielausgang::Heimfelder : Spielausgang::KeinZug;
        return SpielEnde(am);
    }
    t.AmZug = naechster;
    // With a limit per move each turn begins with the full time; per game
    // it goes on from the player's last turn.
    if (t.Zeitmodus == 1) (naechster == 1 ? t.Restzeit1 : t.Restzeit2) = t.Zeitlimit;
    S.Startfeld = 0;
    Folgen f;
    f.AmZugNeu = true;
    f.Neuzeichnen = true;
    f.Sichern = true;
    return f;
}

Folgen Turnierablauf::SpielEnde(std::uint8_t sieger) {
    TTurnier& t = S.Turnier;
    Folgen f;
    Stoppe(*this, f);
    Denkt = false;
    SpielVorbei = true;
    // A score stops at its largest value instead of wrapping to zero.
    std::uint16_t& punkte = sieger == 1 ? t.Punkte1 : t.Punkte2;
    if (punkte < 65535) ++punkte;
    f.PunkteNeu = true;
    f.Neuzeichnen = true;
    f.Sichern = true;
    f.Sieger = sieger;
    return f;
}

Folgen Turnierablauf::NextGame() {
    TTurnier& t = S.Turnier;
    Folgen f;
    Ruhestellung(*this, f);
    RichteNaechstesSpielEin(t);
    f.AmZugNeu = true;
    f.Neuzeichnen = true;
    if (t.Gegner == 0 && t.AmZug == 2 && !UhrLaeuft) f.Dazu(ComputerZug());
    return f;
}

Folgen Turnierablauf::NeuesTurnier(bool mitTon, bool mitMusik, bool mitZughilfe) {
    TTurnier& t = S.Turnier;
    Setze(t.Kennung, "WU-PE");
    t.SpielNr = 0;
    t.AmZug = 1;
    t.Punkte1 = 0;
    t.Punkte2 = 0;
    t.Restzeit1 = t.Zeitlimit;
    t.Restzeit2 = t.Zeitlimit;
    t.MitTon = mitTon ? 1 : 0;
    t.MitMusik = mitMusik ? 1 : 0;
    t.MitZughilfe = mitZughilfe ? 1 : 0;
    TurnierLaeuft = true;
    Folgen f;
    f.LeistenNeu = true;
    f.Sichern = true;
    f.Dazu(NextGame());
    return f;
}

Folgen Turnierablauf::NachDemLaden() {
    TTurnier& t = S.Turnier;
    Folgen f;
    Ruhestellung(*this, f);
    TurnierLaeuft = true;
    // Per move every turn begins afresh; per game the saved times stay.
    if (t.Zeitmodus == 1) {
        t.Restzeit1 = t.Zeitlimit;
        t.Restzeit2 = t.Zeitlimit;
    }
    f.LeistenNeu = true;
    f.Neuzeichnen = true;
    f.Sichern = true;
    return f;
}

Folgen Turnierablauf::ComputerZug() {
    Folgen f;
    // The clock starts with the turn, so the move comes one tick after the
    // player's however long the choice takes within it.
    UhrLaeuft = true;
    f.Uhr = Uhrbefehl::Neustarten;
    f.Neuzeichnen = true;
    Denkt = true;
    if (++Denkauftrag == 0) ++Denkauftrag;
    if (!Computer) {
        f.Denken = Denkauftrag;
        return f;
    }
    std::uint8_t von = 0, nach = 0;
    const bool gefunden = Computer(S.Turnier, Verlauf.VorZug, S.Richtungen, von, nach);
    f.Dazu(ZugGewaehlt(Denkauftrag, gefunden, von, nach));
    return f;
}

Folgen Turnierablauf::ZugGewaehlt(std::uint32_t nr, bool gefunden, std::uint8_t von,
                                  std::uint8_t nach) {
    Folgen f;
    if (!Denkt || nr != Denkauftrag) return f;
    Denkt = false;
    if (!gefunden) {
        Stoppe(*this, f);
        return f;
    }
    S.Startfeld = von;
    S.Zielfeld = nach;
    f.Neuzeichnen = true;
    return f;
}

bool Turnierablauf::Ziehe(std::uint8_t von, std::uint8_t nach) {
    const TTurnier vorher = S.Turnier;
    if (!FuehreZugAus(S.Turnier, von, nach)) return false;
    Verlauf.MerkeVorZug(vorher);
    S.TippVon = 0;
    S.TippNach = 0;
    return true;
}

bool Turnierablauf::KannZuruecknehmen() const {
    return !SpielVorbei && Verlauf.KannZuruecknehmen(S.Turnier);
}

Folgen Turnierablauf::Zuruecknehmen() {
    Folgen f;
    if (!KannZuruecknehmen()) return f;
    const std::optional<TTurnier> vorher = Verlauf.Zuruecknehmen(S.Turnier);
    if (!vorher) return f;
    S.Turnier = *vorher;
    KeineAuswahl(S);
    Denkt = false;
    // Against the computer the clock only waits for its announced move;
    // between humans it goes on for whoever is to move now.
    if (S.Turnier.Gegner == 0) Stoppe(*this, f);
    f.AmZugNeu = true;
    f.Neuzeichnen = true;
    f.Sichern = true;
    return f;
}

bool Turnierablauf::KannTipp() const {
    const TTurnier& t = S.Turnier;
    const bool mensch = t.AmZug == 1 || (t.AmZug == 2 && t.Gegner == 1);
    return !SpielVorbei && mensch && Tippgeber != nullptr;
}

Folgen Turnierablauf::Tipp() {
    Folgen f;
    std::uint8_t von = 0, nach = 0;
    if (!KannTipp() || !Tippgeber(S.Turnier, S.Turnier.AmZug, Verlauf.VorZug, von, nach)) return f;
    S.TippVon = von;
    S.TippNach = nach;
    f.Neuzeichnen = true;
    return f;
}

std::optional<TTurnier> Turnierablauf::Sicherung() const {
    if (!TurnierLaeuft) return std::nullopt;
    TTurnier t = S.Turnier;
    if (SpielVorbei) RichteNaechstesSpielEin(t);
    return t;
}
