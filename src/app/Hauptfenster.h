// The main window: menu, rules bar, board, score bar, and nearly all of the
// game's behaviour as its handlers.
#pragma once

#include "ai/Computerzug.h"
#include "display/Bilder.h"
#include "game/Spieldaten.h"
#include "platform/Plattform.h"
#include "sound/Klang.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>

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
    // Builds the window and runs FormCreate, then creates the dialogs.
    // `klang` must outlive the window.
    TMainform(Plattform& plattform, Klang& klang);
    ~TMainform() override;

    // False when the display check failed and the program is to end.
    bool Gestartet() const { return Gestartet_; }

    Spieldaten D;
    Plattform& P;
    Klang& K;

    // Components of the window design.
    TTafel* PRegeln;
    QWidget* PSpielfeld;
    TSpielfeld* Spielfeld;
    TTafel* PSpielstand;
    QLabel *LSpieler1, *LSpieler2, *Sek1, *sek2, *SFarbe1, *SFarbe2;
    QTimer Uhr;
    Bilder B;

    // Main menu.
    QMenu *Spiel, *Optionen, *Sprache;
    QAction *NewGame, *N2, *LoadGame, *SaveGame, *N1, *Beenden;
    QAction *Zughilfe, *N4, *TonAn, *SoundAn, *N3;
    QAction *Deutsch, *Englisch, *Franzoesisch, *Italienisch, *Spanisch, *Portugiesisch;
    QAction *Hilfe, *Info;
    QActionGroup* Sprachgruppe;

    // The dialogs, created once after the window.
    std::unique_ptr<TRegelnForm> RegelnForm;
    std::unique_ptr<TOptionenform> Optionenform;
    std::unique_ptr<TSiegForm> SiegForm;

    // The computer's working data and the random draw 0..55 it uses; tests
    // replace Zufall to fix the draws.
    TComputerDaten Ki;
    std::mt19937 Generator;
    std::function<int()> Zufall;
    // Help file name, as an application-wide setting would hold it.
    QString HelpFile = "dwupe.hlp";
    // A tournament file named on the command line; loaded at the first
    // showing in place of the first settings dialog. "" for none.
    QString Startdatei;

    // Start-up and window.
    bool FormCreate();
    void FormActivate();
    void BeendenClick();
    void HilfeClick();
    void ZughilfeClick();
    void InfoClick();

    // Moves and turns.
    bool ZugMoeglich(std::uint8_t feld);
    bool ZugMoeglich(std::uint8_t feld, std::uint8_t spieler);
    void SpielfeldMouseDown(Qt::MouseButton knopf, int x, int y);
    void WaehleOderZiehe(std::uint8_t feld, std::uint8_t spieler);
    void FormKeyDown(int vkCode);
    void UhrTimer();
    void SpielerWechsel();
    void SpielEnde(std::uint8_t sieger);
    void NextGame();
    // `startAufruf`: the call at the first showing of the window.
    void NewGameClick(bool startAufruf = false);
    void ComputerZug();

    // Display.
    void SpielfeldPaint();
    void AktuallisiereSpielfeld();

    // Files.
    void SaveGameClick();
    void LoadGameClick();
    void NachDemLaden(bool musikZuletzt);
    bool LadeStartdatei();

    // Sound.
    void TonAnClick();
    void SoundAnClick();
    void StopMusic();
    void RestartMusic();
    void SpieleEffekt(const char* datei);

    // Languages.
    void Sprachstart();
    void SelectLanguage();
    void SprachwahlClick(QAction* sender);

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

  private:
    void BaueFenster();
    void BaueMenue();
    void ZeigeZeit(QLabel* label, std::int32_t sekunden);
    QString Arbeitsordner() const;

    bool Gestartet_ = false;
    bool Aktiviert_ = false;
    bool MusikLaeuft_ = false;
};

// The cell whose hit box contains the point (X, Y) of the board, 0 for none.
std::uint8_t ErmittleFeld(int x, int y);

// Maps a key of the toolkit to the Windows virtual-key code the keyboard
// control works with; 0 for keys it does not know.
int VirtuellerCode(int qtTaste, bool zifferblock);
