// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of a tournament: selecting and moving, the change of turn, every
// way a game ends, the next game, a new or a loaded tournament, the
// one-second clock, the keyboard cursor and the computer's turn. Each step is
// a plain function of the state; what the window has to show or do comes
// back as Folgen, never as a call into the window.
#pragma once

#include "game/Spieldaten.h"
#include "game/Verlauf.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

// The Windows virtual-key codes the keyboard control answers to.
namespace Taste {
inline constexpr int Enter = 13;
inline constexpr int Leertaste = 32;
inline constexpr int Esc = 27;
inline constexpr int Links = 37;
inline constexpr int Hoch = 38;
inline constexpr int Rechts = 39;
inline constexpr int Runter = 40;
// The keypad's digits (Num Lock on) are Ziffer0 + digit. Its cross is 4, 6,
// 2 and 5, not 8, for up.
inline constexpr int Ziffer0 = 96;
inline constexpr int Ziffer2 = 98;
inline constexpr int Ziffer4 = 100;
inline constexpr int Ziffer5 = 101;
inline constexpr int Ziffer6 = 102;
} // namespace Taste

// Effect sounds of the moves.
inline constexpr char TonAuswahl[] = "ton1.wav"; // a stone selected
inline constexpr char TonZug[] = "ton2.wav";     // a move made

// How the victory dialog names the computer when it has won; no player name
// can be this long.
inline constexpr const char* NameDesComputers = "der Computer";

// The computer's choice of a move of player 2 on t.Brett, made at once;
// false when it has none. `verlauf` holds the records before each move of
// the game so far; `richtungen` is scratch for the move tests.
using Zugwahl = std::function<bool(const TTurnier& t, std::span<const TTurnier> verlauf,
                                   TRichtungen& richtungen, std::uint8_t& von, std::uint8_t& nach)>;

// The move proposed to `spieler` as a hint; false when there is none.
using Tippwahl =
    std::function<bool(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> verlauf,
                       std::uint8_t& von, std::uint8_t& nach)>;

enum class Uhrbefehl : std::uint8_t {
    Lassen,     // leave it as it is
    Starten,    // start it unless it runs
    Neustarten, // start it with a full second from now
    Stoppen,
};

// What the window does after a step, in this order: play the effect, set the
// clock, rewrite the bars, repaint the board, show the victory dialog.
struct Folgen {
    const char* Effekt = nullptr; // when sound effects are on
    Uhrbefehl Uhr = Uhrbefehl::Lassen;
    bool LeistenNeu = false; // both bars rewritten from the record
    bool AmZugNeu = false;   // colour bar and time label as ZuganzeigeVon says
    bool ZeitNeu = false;    // the caption of the running time label
    bool PunkteNeu = false;  // the score caption
    bool Neuzeichnen = false;
    // The record to keep on quitting has changed by more than the clock:
    // a move, a won game, a take-back, a new or loaded tournament.
    bool Sichern = false;
    std::uint8_t Sieger = 0; // a game is won; the victory dialog's yes calls NextGame
    // The computer's choice number n is to begin, after the repaint; its
    // answer comes back through ZugGewaehlt. 0: none.
    std::uint32_t Denken = 0;

    // What a later step adds to these.
    void Dazu(const Folgen& spaeter);
};

// The colour bar and time label that show whose turn it is.
struct Zuganzeige {
    std::uint8_t Balken = 0;    // colour bar of player 1 or 2; 0 neither
    std::uint8_t Zeitlabel = 0; // time label of player 1 or 2; 0 neither
    std::int32_t Sekunden = 0;  // what that label shows
};
Zuganzeige ZuganzeigeVon(const TTurnier& t);

// Why a game was won.
enum class Spielausgang : std::uint8_t {
    Heimfelder, // the winner holds the other side's home points
    KeinZug,    // the other side cannot move
    Zeit,       // the other side's thinking time ran out
};

// The winner as the victory dialog names him, in Windows-1252.
std::string SiegerName(const TTurnier& t, std::uint8_t sieger);
// The victory dialog's sound: "ton3.wav" when the computer has won, else
// "ton4.wav".
const char* SiegerKlang(const TTurnier& t, std::uint8_t sieger);
// What the settings dialog begins with: a computer opponent, the default
// names, no time limit, classic rules. Set once when the program starts.
void Einstellungsvorgaben(TTurnier& t);

struct Turnierablauf {
    Turnierablauf(Spielstand& stand, Zugwahl computer, Tippwahl tipp = {})
        : S(stand), Computer(std::move(computer)), Tippgeber(std::move(tipp)) {}

    Spielstand& S;
    // Chooses at once when given; without it each choice is asked for
    // through Folgen::Denken and may take its time.
    Zugwahl Computer;
    Tippwahl Tippgeber;
    // Whether the one-second clock runs. The window's timer follows it,
    // except while a dialog holds it.
    bool UhrLaeuft = false;
    // The running game's moves, for taking them back.
    TVerlauf Verlauf;
    // A tournament was begun or loaded: something to keep when the program
    // ends.
    bool TurnierLaeuft = false;
    // The game is won and the next one not yet set up.
    bool SpielVorbei = false;
    // Why the last game was won.
    Spielausgang Ausgang = Spielausgang::Heimfelder;
    // The computer's choice asked for and not yet answered, and the number
    // of the last one asked for: an answer to any other is stale.
    bool Denkt = false;
    std::uint32_t Denkauftrag = 0;

    // Player 1's mouse on `feld` (0 beside every point); also where a
    // pending computer turn is set off.
    Folgen Mausklick(bool linkeTaste, std::uint8_t feld);
    // A key, by virtual-key code: player 2's between two humans, player 1's
    // against the computer (the mouse keeps working for him).
    Folgen TasteGedrueckt(int taste);
    // The first input selects a stone of `spieler` that can move; the second
    // moves it to `feld`, or drops the selection.
    Folgen WaehleOderZiehe(std::uint8_t feld, std::uint8_t spieler);
    // One tick: a second of thinking time, or the computer's announced move.
    Folgen UhrTimer();
    // After a move: a win, or the other player's turn.
    Folgen SpielerWechsel();
    // Counts the point (the score stops at 65535) and asks for the dialog.
    Folgen SpielEnde(std::uint8_t sieger);
    Folgen NextGame();
    // A tournament begun from the settings dialog; the flags are the
    // option menu's check marks.
    Folgen NeuesTurnier(bool mitTon, bool mitMusik, bool mitZughilfe);
    // A tournament taken over from a file goes on where it stood.
    Folgen NachDemLaden();
    // The computer's turn: the clock starts and its choice is asked for.
    Folgen ComputerZug();
    // The answer to choice `nr`: the board shows the move, the next tick
    // makes it. A stale answer changes nothing; no move stops the clock.
    Folgen ZugGewaehlt(std::uint32_t nr, bool gefunden, std::uint8_t von, std::uint8_t nach);

    // Take back: against the computer its last move and the player's move
    // before it (an announced move is cancelled), between humans the last
    // move. Only while the game runs.
    bool KannZuruecknehmen() const;
    Folgen Zuruecknehmen();
    // A hint for the human to move: the proposed move is marked, nothing
    // moves. It goes with the next selection, move, take-back or game.
    bool KannTipp() const;
    Folgen Tipp();
    // The record to keep when the program ends; nothing before a tournament
    // was begun. A won game is kept with the next game set up, so the file
    // goes on from a position that can be played.
    std::optional<TTurnier> Sicherung() const;

  private:
    // After player 1's input: against the computer, its turn is set off
    // unless its move already waits.
    Folgen MitComputerAntwort(Folgen f);
    // The one place a move of the flow is made, and remembered.
    bool Ziehe(std::uint8_t von, std::uint8_t nach);
};
