#include "dialogs/Dateiwahl.h"

#include "files/Turnierdatei.h"
#include "game/Spieldaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WaehleTurnierdatei(Plattform& p, Spieldaten& d, DateiDialogWunsch wunsch) {
    if (!d.LetzterOrdner.empty()) {
        wunsch.Ordner = QString::fromStdString(d.LetzterOrdner);
    } else {
        wunsch.Ordner = d.VonCD ? QDir::homePath() : QDir::currentPath();
        const QString zuletzt = QDir(wunsch.Ordner).filePath(ZuletztDatei);
        if (!wunsch.Speichern && QFileInfo::exists(zuletzt)) wunsch.Auswahl = zuletzt;
    }
    const QString pfad = p.WaehleDatei(wunsch);
    // A folder that does not exist would send the next dialog astray.
    const QFileInfo datei(pfad);
    if (!pfad.isEmpty() && datei.absoluteDir().exists())
        d.LetzterOrdner = datei.absolutePath().toStdString();
    return pfad;
}

bool LadeTurnierdatei(Plattform& p, const QString& pfad, TTurnier& ziel) {
    const char* fehler = nullptr;
    switch (LiesTurnierdatei(QFile::encodeName(pfad).toStdString(), ziel)) {
    case LadeErgebnis::Ok:
        return true;
    case LadeErgebnis::LesenFehlgeschlagen:
        fehler = TextLadeFehler;
        break;
    case LadeErgebnis::FalscheDaten:
        fehler = TextFalscheDaten;
        break;
    }
    p.Meldung(QString::fromUtf8(fehler), QStringLiteral("Fehler"), std::nullopt);
    return false;
}

bool SpeichereTurnierdatei(Plattform& p, const QString& pfad, const TTurnier& t) {
    if (SchreibeTurnierdatei(QFile::encodeName(pfad).toStdString(), t)) return true;
    p.Meldung(QString::fromUtf8(TextSpeicherFehler), QStringLiteral("Fehler"), std::nullopt);
    return false;
}
