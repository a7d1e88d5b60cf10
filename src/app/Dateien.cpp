// Saving and loading a tournament from the main menu, and what follows a
// successful load from either place.
#include "app/Hauptfenster.h"
#include "files/Turnierdatei.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

const QString Filter = "Turnierdateien (*.SAV)|*.SAV";

// Every file dialog starts where the last one left off; before that in the
// working directory, or in the home folder when running from a disc.
QString StartOrdner(const Spieldaten& d) {
    if (!d.LetzterOrdner.empty()) return QString::fromStdString(d.LetzterOrdner);
    return d.VonCD ? QDir::homePath() : QDir::currentPath();
}

} // namespace

void TMainform::SaveGameClick() {
    const bool lief = Uhr.isActive();
    Uhr.stop();
    DateiDialogWunsch w;
    w.Titel = "Turnier speichern";
    w.Filter = Filter;
    w.Erweiterung = "SAV";
    w.Ordner = StartOrdner(D);
    w.Speichern = true;
    const QString pfad = P.WaehleDatei(w);
    if (!pfad.isEmpty()) {
        D.LetzterOrdner = QFileInfo(pfad).absolutePath().toStdString();
        if (!SchreibeTurnierdatei(pfad.toStdString(), D.Turnier))
            P.Meldung(QString::fromUtf8(TextSpeicherFehler), "Fehler", std::nullopt);
    }
    if (lief) Uhr.start();
}

void TMainform::LoadGameClick() {
    StopMusic();
    DateiDialogWunsch w;
    w.Titel = "Turnier laden";
    w.Filter = Filter;
    w.Erweiterung = "SAV";
    w.Ordner = StartOrdner(D);
    const QString pfad = P.WaehleDatei(w);
    if (pfad.isEmpty()) return;
    D.LetzterOrdner = QFileInfo(pfad).absolutePath().toStdString();
    switch (LiesTurnierdatei(pfad.toStdString(), D.Turnier)) {
    case LadeErgebnis::Ok:
        NachDemLaden(false);
        break;
    case LadeErgebnis::LesenFehlgeschlagen:
        P.Meldung(QString::fromUtf8(TextLadeFehler), "Fehler", std::nullopt);
        break;
    case LadeErgebnis::FalscheDaten:
        P.Meldung(QString::fromUtf8(TextFalscheDaten), "Fehler", std::nullopt);
        break;
    }
}

// `musikZuletzt`: after a load from the settings dialog its caller restarts
// the music itself, after everything else.
void TMainform::NachDemLaden(bool musikZuletzt) {
    TTurnier& t = D.Turnier;
    D.Cursorfeld = 1;
    D.Startfeld = 0;
    D.Zielfeld = 0;
    Uhr.stop();
    if (t.Zeitmodus == 1) {
        t.Restzeit1 = t.Zeitlimit;
        t.Restzeit2 = t.Zeitlimit;
    }
    Zughilfe->setChecked(t.MitZughilfe == 1);
    TonAn->setChecked(t.MitTon == 1);
    if (musikZuletzt) {
        SoundAn->setChecked(t.MitMusik == 1);
    } else if (t.MitMusik == 1) {
        RestartMusic();
    } else {
        SoundAn->setChecked(false);
    }
    AktuallisiereSpielfeld();
    SpielfeldPaint();
}
