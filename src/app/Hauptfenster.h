// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu, rules bar, board and score bar. It forwards the
// mouse, the keys and the clock's ticks into the tournament flow and shows
// what the flow hands back: captions, visibility, the board, dialogs, sound
// and the timer.
#pragma once

#include "ai/Computerspieler.h"
#include "app/BeiBedarf.h"
#include "display/Bilder.h"
#include "files/Hintergrundsicherung.h"
#include "game/Spieldaten.h"
#include "game/Tastenwaechter.h"
#include "game/Turnierablauf.h"
#include "lang/IniDatei.h"
#include "platform/Plattform.h"
#include "sound/Klang.h"

#include <QMainWindow>
#include <QTimer>
#include <future>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TOptionenform;
class TRegelnForm;
class TSiegForm;
class TSpielfeld;
class TTafel;

class TMainform : public QMainWindow {
    Q_OBJECT
  public:
    // Builds the window and runs FormCreate; the dialogs come on first use.
    // `plattform` and `klang` must outlive the window. With `nachDemZeigen`
    // (the program's start) what the first picture does not need waits: the
    // icon and the settings dialog come once the window shows, and the audio
    // device is asked for on a worker thread when something first needs it.
    TMainform(Plattform& plattform, Klang& klang, bool nachDemZeigen = false);
    ~TMainform() override;

    // False when the display check failed and the program is to end.
    bool Gestartet() const { return Gestartet_; }

    // The game, the computer player and the flow that plays it.
    Spieldaten D;
    TComputerspieler Spieler;
    Turnierablauf Ablauf;

    // The desktop's services as the window and its dialogs use them: every
    // modal one holds the clock while it is open.
    Plattform P;
    Klang& K;

    // Components of the window design.
    TTafel* PRegeln;
    QWidget* PSpielfeld;
    TSpielfeld* Spielfeld;
    TTafel* PSpielstand;
    // sek2 is lower case on purpose, unlike Sek1: it is the second time
    // label's given name in the design, so it stays as written.
    QLabel *LSpieler1, *LSpieler2, *Sek1, *sek2, *SFarbe1, *SFarbe2;
    QTimer Uhr;
    Bilder B;

    // Main menu.
    QMenu *Spiel, *Optionen, *Sprache, *Spielstaerke;
    QAction *NewGame, *N2, *LoadGame, *SaveGame, *N5, *Zurueck, *Tipp, *N1, *Beenden;
    QAction *Anfaenger, *Normal, *Stark, *Meister, *N6;
    QAction *Zughilfe, *N4, *TonAn, *SoundAn, *N3;
    QAction *Deutsch, *Englisch, *Franzoesisch, *Italienisch, *Spanisch, *Portugiesisch;
    QAction *Hilfe, *Info;
    QActionGroup* Sprachgruppe;
    QActionGroup* Staerkegruppe;

    // The dialogs: the settings dialog (with the rules dialog it needs)
    // right after the window's creation, the victory dialog on first use.
    BeiBedarf<TRegelnForm> RegelnForm;
    BeiBedarf<TOptionenform> Optionenform;
    BeiBedarf<TSiegForm> SiegForm;

    // Help file name, as an application-wide setting would hold it.
    QString HelpFile = "dwupe.hlp";
    // A tournament file named on the command line; loaded at the first
    // showing in place of the first settings dialog. "" for none. Kept as
    // the system's bytes: a name need not be valid UTF-8.
    std::string Startdatei;
    // The language file as read for the start's first texts; the language
    // set-up at the first showing takes it instead of reading the file again.
    std::optional<IniDatei> Startsprachdatei;

    // Start-up and window.
    bool FormCreate();
    void FormActivate();
    void BeendenClick();
    void HilfeClick();
    void ZughilfeClick();
    void InfoClick();

    // Input and clock, forwarded into the flow.
    void SpielfeldMouseDown(Qt::MouseButton knopf, int x, int y);
    void FormKeyDown(int vkCode);
    void UhrTimer();
    // `startAufruf`: the call at the first showing of the window.
    void NewGameClick(bool startAufruf = false);

    // Shows what a step of the flow asks for.
    void Zeige(const Folgen& f);
    void SpielfeldPaint();
    void AktuallisiereSpielfeld();

    // Files.
    void SaveGameClick();
    void LoadGameClick();
    void NachDemLaden(bool musikZuletzt);
    bool LadeStartdatei();

    // Take back, hint and playing strength; the game menu follows the flow,
    // the strength's tick follows the computer player.
    void ZurueckClick();
    void TippClick();
    void SpielstaerkeClick(::Spielstaerke stufe);
    void ZeigeSpielstaerke();
    void ZeigeSpielmenue();
    // Keeps a tournament in progress in zuletzt.SAV when the program ends;
    // a failure is silent and never stops the ending. Returns once the file
    // is on disk, after any write the moves asked for before.
    void SichereZuletzt();

    // Sound.
    void TonAnClick();
    void SoundAnClick();
    void StopMusic();
    void RestartMusic();
    // The menu's ticks of move help, effects and music, drawn from the record.
    void ZeigeSchalter();

    // Languages.
    void Sprachstart();
    void SelectLanguage();
    void SelectLanguage(const IniDatei& datei);
    void SprachwahlClick(QAction* sender);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

  private:
    void Vervollstaendige();
    void BaueFenster();
    void BaueMenue();
    void BaueOptionen();
    void BaueSprachmenue();
    void BaueSpielstaerke();
    void VerbindeDienste();
    void StelleUhr(Uhrbefehl befehl);
    void HalteUhr();
    void LasseUhrWeiter();
    void ZeigeAmZug();
    void ZeigeFenstertexte(bool vorDemTurnier, const std::string& alterSpieler,
                           const std::string& alterComputer);
    void ZeigeSieger(std::uint8_t sieger);
    void Denke(std::uint32_t nr);
    void FrageGeraet();
    void SchalteMusik(bool an);
    void UebernimmGeraet();

    Plattform& Aussen_;
    // Which key repeats are the board's.
    TTastenwaechter Tasten_;
    // Modal dialogs open now; the clock is held while there are any.
    int OffeneDialoge_ = 0;
    bool Gestartet_ = false;
    bool Aktiviert_ = false;
    bool Vollstaendig_ = false;
    // The question for the audio device: not asked yet, and its answer.
    bool GeraetSpaeter_;
    std::future<bool> Geraetpruefung_;
    // zuletzt.SAV is written after every move on a thread of its own, so a
    // program that is killed loses at most the move in hand.
    Hintergrundsicherung Sicherung_;
};

// The cell whose hit box contains the point (X, Y) of the board, 0 for none.
std::uint8_t ErmittleFeld(int x, int y);

// Maps a key of the toolkit to the Windows virtual-key code the keyboard
// control works with; 0 for keys it does not know.
int VirtuellerCode(int qtTaste, bool zifferblock);
