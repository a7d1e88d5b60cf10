// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Hauptfenster.h"

#include "app/Komponenten.h"
#include "dialogs/InfoBox.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"
#include "platform/Anzeige.h"
#include "platform/Steuerelemente.h"
#include "platform/Texte.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <chrono>

namespace {

QLabel* Beschriftung(QWidget* eltern, int x, int y, int b, int h, const QString& text,
                     Qt::Alignment ausrichtung) {
    auto* l = new QLabel(text, eltern);
    l->setGeometry(x, y, b, h);
    l->setFont(DialogSchrift(11));
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

QLabel* Farbbalken(QWidget* eltern, int x, int y, const QImage& bild) {
    auto* l = new QLabel(eltern);
    l->setGeometry(x, y, 8, 18);
    l->setPixmap(QPixmap::fromImage(bild));
    return l;
}

// A new game of chance each run.
std::uint32_t Saat() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                      std::chrono::system_clock::now().time_since_epoch().count());
}

QAction* Mit(QAction* a, const QKeySequence& taste) {
    a->setShortcut(taste);
    return a;
}

} // namespace

TMainform::TMainform(Plattform& plattform, Klang& klang, bool nachDemZeigen)
    : Spieler(Saat()), Ablauf(D, {}, Spieler.Tippgeber()), K(klang),
      B(Bilder::Laden(qRound(qApp->devicePixelRatio()))),
      RegelnForm([this] { return std::make_unique<TRegelnForm>(D, this); }), Optionenform([this] {
          return std::make_unique<TOptionenform>(
              D, [this]() -> TRegelnForm& { return *RegelnForm; }, P, this);
      }),
      SiegForm([this] { return std::make_unique<TSiegForm>(D, K, P, this); }), Aussen_(plattform),
      GeraetSpaeter_(nachDemZeigen) {
    VerbindeDienste();
    BaueFenster();
    BaueMenue();
    Uhr.setInterval(1000);
    connect(&Uhr, &QTimer::timeout, this, &TMainform::UhrTimer);
    Gestartet_ = FormCreate();
    if (!nachDemZeigen) Vervollstaendige();
    qApp->installEventFilter(this);
}

TMainform::~TMainform() {
    // A choice still running never reports to a window that is gone.
    Spieler.Verwirf();
    qApp->removeEventFilter(this);
    if (Geraetpruefung_.valid()) Geraetpruefung_.wait();
    K.StoppeMusik();
}

// The window's services are the desktop's, called at the moment of use; the
// modal ones hold the clock while they are open and put it back afterwards,
// so no time runs out and no computer move is made behind a dialog.
void TMainform::VerbindeDienste() {
    P.ZeigeModal = [this](QDialog& d) {
        HalteUhr();
        const int ergebnis = Aussen_.ZeigeModal(d);
        // What the dialog chose may depend on the sound switches.
        UebernimmGeraet();
        LasseUhrWeiter();
        return ergebnis;
    };
    P.Meldung = [this](const QString& text, const QString& titel, std::optional<QPoint> ecke) {
        HalteUhr();
        Aussen_.Meldung(text, titel, ecke);
        LasseUhrWeiter();
    };
    P.WaehleDatei = [this](const DateiDialogWunsch& w) {
        HalteUhr();
        const QString pfad = Aussen_.WaehleDatei(w);
        LasseUhrWeiter();
        return pfad;
    };
    P.BeendeProgramm = [this] {
        SichereZuletzt();
        Aussen_.BeendeProgramm();
    };
    P.OeffneLink = [this](const QString& url) { Aussen_.OeffneLink(url); };
    P.ZeigeHilfe = [this](const QString& datei) { Aussen_.ZeigeHilfe(datei); };
    // Where file dialogs start, and the settings that remember the last one.
    P.LiesEinstellung = Aussen_.LiesEinstellung;
    P.SchreibeEinstellung = Aussen_.SchreibeEinstellung;
    P.Dokumentenordner = Aussen_.Dokumentenordner;
}

void TMainform::BaueFenster() {
    setWindowTitle("Wu-Pe");
    // Fixed size, minimize but no maximize: the window cannot be resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* flaeche = new QWidget(this);
    flaeche->setFixedSize(439, 484);
    flaeche->setAutoFillBackground(true);
    QPalette p = flaeche->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    flaeche->setPalette(p);
    flaeche->setFont(DialogSchrift(11));
    setCentralWidget(flaeche);

    PRegeln = new TTafel(flaeche, 5, 5, 430, 24);
    PRegeln->setFont(DialogSchrift(11));
    PRegeln->SetzeCaption(Tx(Ft::RegelnKlassisch));

    PSpielfeld = new TTafel(flaeche, 5, 27, 430, 430);
    Spielfeld = new TSpielfeld(PSpielfeld);
    Spielfeld->setGeometry(5, 4, 420, 422);
    Spielfeld->Daten = &D;
    Spielfeld->Ansage = MacheAnsage(PSpielfeld);
    Spielfeld->AnsageWartet = [this] { return Ablauf.Denkt; };
    // The board takes the keyboard focus (Tab reaches it from the menu bar).
    Spielfeld->setFocusPolicy(Qt::StrongFocus);
    Spielfeld->setFocus();
    connect(Spielfeld, &TSpielfeld::Maustaste, this, &TMainform::SpielfeldMouseDown);

    PSpielstand = new TTafel(flaeche, 5, 455, 430, 26);
    PSpielstand->setFont(DialogSchrift(13, true));
    PSpielstand->SetzeCaption("0 : 0");
    PSpielstand->setAccessibleDescription(Tx(Ft::Spielstand));
    LSpieler1 = Beschriftung(PSpielstand, 15, 7, 110, 13, Tx(Ft::NameSpieler), Qt::AlignLeft);
    Sek1 = Beschriftung(PSpielstand, 128, 7, 43, 13, Tx(Ft::Sekunden, "0"), Qt::AlignRight);
    Sek1->hide();
    sek2 = Beschriftung(PSpielstand, 256, 7, 43, 13, Tx(Ft::Sekunden, "0"), Qt::AlignRight);
    sek2->hide();
    LSpieler2 = Beschriftung(PSpielstand, 304, 7, 110, 13, Tx(Ft::NameComputer), Qt::AlignRight);
    SFarbe1 = Farbbalken(PSpielstand, 3, 4, B.SFarbe1);
    SFarbe1->setAccessibleName(Tx(Ft::RotAmZug));
    SFarbe2 = Farbbalken(PSpielstand, 419, 4, B.SFarbe2);
    SFarbe2->setAccessibleName(Tx(Ft::BlauAmZug));
}

void TMainform::BaueMenue() {
    QMenuBar* leiste = menuBar();
    leiste->setFont(DialogSchrift(12));
    Spiel = leiste->addMenu("&Spiel");
    // Player 2's keys (arrows, keypad, Enter, Space, Esc) stay free.
    NewGame = Mit(Spiel->addAction("&Neues Turnier", this, [this] { NewGameClick(false); }),
                  QKeySequence(Qt::CTRL | Qt::Key_N));
    N2 = Spiel->addSeparator();
    LoadGame = Mit(Spiel->addAction("Turnier &laden", this, [this] { LoadGameClick(); }),
                   QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveGame = Mit(Spiel->addAction("Turnier s&peichern", this, [this] { SaveGameClick(); }),
                   QKeySequence(Qt::CTRL | Qt::Key_S));
    N5 = Spiel->addSeparator();
    Zurueck = Mit(Spiel->addAction("Zug &zurücknehmen", this, [this] { ZurueckClick(); }),
                  QKeySequence(Qt::CTRL | Qt::Key_Z));
    Tipp = Mit(Spiel->addAction("&Tipp", this, [this] { TippClick(); }), QKeySequence(Qt::Key_H));
    N1 = Spiel->addSeparator();
    Beenden = Mit(Spiel->addAction("&Beenden", this, [this] { BeendenClick(); }),
                  QKeySequence(Qt::CTRL | Qt::Key_Q));
    Optionen = leiste->addMenu(Tx(Ft::MenuOptionen));
    // The sound switches must be right when the player looks at them.
    connect(Optionen, &QMenu::aboutToShow, this, [this] {
        FrageGeraet();
        UebernimmGeraet();
    });
    BaueOptionen();
    Hilfe =
        Mit(leiste->addAction("&Hilfe", this, [this] { HilfeClick(); }), QKeySequence(Qt::Key_F1));
    Info = leiste->addAction(Tx(Ft::MenuInfo), this, [this] { InfoClick(); });

    // With the menu in place the window has its final size: fixed, and in
    // the centre of the screen.
    adjustSize();
    setFixedSize(sizeHint());
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

void TMainform::BaueOptionen() {
    BaueSpielstaerke();
    // The three switches live in the record; the handlers change it and
    // the ticks are drawn from it again (ZeigeSchalter), whatever the
    // toolkit's own toggling did.
    Zughilfe = Optionen->addAction(Tx(Ft::MenuZughilfe));
    Zughilfe->setCheckable(true);
    connect(Zughilfe, &QAction::triggered, this, [this] { ZughilfeClick(); });
    N4 = Optionen->addSeparator();
    TonAn = Optionen->addAction(Tx(Ft::MenuTonAn));
    TonAn->setCheckable(true);
    connect(TonAn, &QAction::triggered, this, [this] { TonAnClick(); });
    SoundAn = Optionen->addAction(Tx(Ft::MenuSoundAn));
    SoundAn->setCheckable(true);
    connect(SoundAn, &QAction::triggered, this, [this] { SoundAnClick(); });
    N3 = Optionen->addSeparator();
    Sprache = Optionen->addMenu(Tx(Ft::MenuSprache));
    BaueSprachmenue();
}

void TMainform::BaueSprachmenue() {
    Sprachgruppe = new QActionGroup(this);
    Sprachgruppe->setExclusive(true);
    auto sprache = [this](const char* name, Ft text) {
        QAction* a = Sprache->addAction(Tx(text));
        a->setObjectName(name);
        a->setCheckable(true);
        Sprachgruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { SprachwahlClick(a); });
        return a;
    };
    Deutsch = sprache("Deutsch", Ft::MenuDeutsch);
    Englisch = sprache("Englisch", Ft::MenuEnglisch);
    Franzoesisch = sprache("Franzoesisch", Ft::MenuFranzoesisch);
    Italienisch = sprache("Italienisch", Ft::MenuItalienisch);
    Spanisch = sprache("Spanisch", Ft::MenuSpanisch);
    Portugiesisch = sprache("Portugiesisch", Ft::MenuPortugiesisch);
    Deutsch->setChecked(true);
}

bool TMainform::FormCreate() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->geometry();
        if (!AnzeigeGenuegt(*s)) {
            P.Meldung(Tx(Ft::AnzeigeFehler), Tx(Ft::Fehler),
                      QPoint(r.x() + r.width() / 2, r.y() + r.height() / 2));
            P.BeendeProgramm();
            return false;
        }
    }
    D.VonCD = ArbeitsordnerAufCd();
    // The switches' defaults come before the device's answer, which may
    // turn the sound ones off.
    D.Turnier.MitZughilfe = 1;
    D.Turnier.MitTon = 1;
    D.Turnier.MitMusik = 0;
    Einstellungsvorgaben(D.Turnier);
    ZeigeSchalter();
    if (GeraetSpaeter_) {
        // Presumed until asked: an effect handed to a missing device stays
        // silent, and whatever needs the answer asks first.
        D.SoundKarte = true;
    } else {
        Geraetpruefung_ = std::async(std::launch::deferred, [this] { return K.GeraetVorhanden(); });
        UebernimmGeraet();
    }
    Zeige(Ablauf.NextGame());
    return true;
}

// What the first picture does not need; at the program's start it waits
// until the window has been asked onto the screen. The settings dialog
// comes now, the other dialogs wait for their first use. The icon
// is drawn in three sizes when it is set.
void TMainform::Vervollstaendige() {
    if (Vollstaendig_) return;
    Vollstaendig_ = true;
    setWindowIcon(ProgrammIcon());
    (void)*Optionenform;
}

void TMainform::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The first showing starts the program proper, once the window is on
    // screen and the event loop runs.
    if (!Aktiviert_ && Gestartet_) {
        Aktiviert_ = true;
        QTimer::singleShot(0, this, [this] {
            Vervollstaendige();
            FormActivate();
        });
    }
}

// Asking for the device costs more than the whole rest of the start (the
// sound libraries, the device itself), so the program asks only when it
// first needs the answer: the first effect (beside the loading of the sound
// module that the effect starts anyway), the music, or the options menu.
void TMainform::FrageGeraet() {
    if (!GeraetSpaeter_) return;
    GeraetSpaeter_ = false;
    Geraetpruefung_ = std::async(std::launch::async, [this] {
        const bool da = K.GeraetVorhanden();
        QMetaObject::invokeMethod(
            this, [this] { UebernimmGeraet(); }, Qt::QueuedConnection);
        return da;
    });
}

// Waits for the probe if it still runs; the switches of the options menu
// follow its answer.
void TMainform::UebernimmGeraet() {
    if (!Geraetpruefung_.valid()) return;
    D.SoundKarte = Geraetpruefung_.get();
    if (!D.SoundKarte) {
        // Without a device the switches start off; a tournament taken over
        // (or being read from a file just chosen) brings its own, which the
        // disabled items show.
        if (!Ablauf.TurnierLaeuft && !D.DateiGewaehlt) D.Turnier.MitTon = D.Turnier.MitMusik = 0;
        SoundAn->setEnabled(false);
        TonAn->setEnabled(false);
        ZeigeSchalter();
    }
}

void TMainform::FormActivate() {
    Sprachstart();
    if (!Startdatei.empty() && LadeStartdatei()) return;
    NewGameClick(true);
}

void TMainform::BeendenClick() {
    close();
}

void TMainform::HilfeClick() {
    P.ZeigeHilfe(HelpFile);
}

void TMainform::ZughilfeClick() {
    D.Turnier.MitZughilfe = D.Turnier.MitZughilfe == 1 ? 0 : 1;
    ZeigeSchalter();
    SpielfeldPaint();
}

void TMainform::ZeigeSchalter() {
    Zughilfe->setChecked(D.Turnier.MitZughilfe == 1);
    TonAn->setChecked(D.Turnier.MitTon == 1);
    SoundAn->setChecked(D.Turnier.MitMusik == 1);
}

void TMainform::InfoClick() {
    TInfoBoxDlg dlg;
    QRect r = frameGeometry();
    QPoint ecke = InfoPosition(r.x(), r.y(), r.width(), r.height());
    dlg.Left = static_cast<std::uint16_t>(ecke.x());
    dlg.Top = static_cast<std::uint16_t>(ecke.y());
    dlg.Execute(P, this);
}

bool TMainform::eventFilter(QObject* ziel, QEvent* e) {
    // The window sees every key before its controls do, but not the keys
    // meant for a dialog, a menu or the menu bar.
    if (e->type() == QEvent::WindowDeactivate && ziel == this) Tasten_.Vergiss();
    const bool druck = e->type() == QEvent::KeyPress;
    if (druck && ziel == menuBar()) {
        // The menu bar would take Tab for its next title; Tab leaves it for
        // the board instead, the one control of the window.
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab) {
            Spielfeld->FokusPerTaste = true;
            Spielfeld->setFocus(taste == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            Spielfeld->update();
            return true;
        }
    }
    if ((druck || e->type() == QEvent::KeyRelease) && isActiveWindow()) {
        auto* w = qobject_cast<QWidget*>(ziel);
        if (w && w->window() == this && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w)) {
            auto* k = static_cast<QKeyEvent*>(e);
            int vk = VirtuellerCode(k->key(), k->modifiers() & Qt::KeypadModifier);
            if (vk && !druck) Tasten_.Los(vk, k->isAutoRepeat());
            if (vk && druck) {
                if (Tasten_.Druck(vk, k->isAutoRepeat())) {
                    if (!Spielfeld->FokusPerTaste) {
                        Spielfeld->FokusPerTaste = true;
                        Spielfeld->update();
                    }
                    FormKeyDown(vk);
                }
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(ziel, e);
}
