// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Dateiwahl.h"

#include "files/Turnierdatei.h"
#include "game/Spieldaten.h"
#include "lang/Einstellungen.h"
#include "platform/Texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WaehleTurnierdatei(Plattform& p, Spieldaten& d, DateiDialogWunsch wunsch) {
    if (d.LetzterOrdner.empty() && p.LiesEinstellung)
        d.LetzterOrdner = p.LiesEinstellung(Einstellung::LetzterOrdner);
    // A remembered folder that has gone (a removed stick, a renamed folder)
    // is passed over without a word; it is kept, as it may come back.
    const QString letzter = QString::fromStdString(d.LetzterOrdner);
    if (!letzter.isEmpty() && QDir(letzter).exists())
        wunsch.Ordner = letzter;
    else if (!p.Dokumentenordner.isEmpty())
        wunsch.Ordner = p.Dokumentenordner;
    else
        wunsch.Ordner = d.VonCD ? QDir::homePath() : QDir::currentPath();
    // Until a file is chosen, a load dialog offers the tournament the last
    // run left in the working folder, when it opens there: selecting a file
    // elsewhere would move the dialog away from the folder the user chose.
    const QString zuletzt = QDir::current().filePath(ZuletztDatei);
    if (!wunsch.Speichern && !d.DateiGewaehlt && !d.VonCD && QFileInfo::exists(zuletzt) &&
        QDir(wunsch.Ordner) == QDir::current())
        wunsch.Auswahl = zuletzt;
    const QString pfad = p.WaehleDatei(wunsch);
    if (!pfad.isEmpty()) d.DateiGewaehlt = true;
    // A folder that does not exist would send the next dialog astray.
    if (!pfad.isEmpty() && QFileInfo(pfad).absoluteDir().exists()) MerkeOrdner(p, d, pfad);
    return pfad;
}

void MerkeOrdner(Plattform& p, Spieldaten& d, const QString& datei) {
    d.LetzterOrdner = QFileInfo(datei).absolutePath().toStdString();
    if (p.SchreibeEinstellung) p.SchreibeEinstellung(Einstellung::LetzterOrdner, d.LetzterOrdner);
}

bool LadeTurnierdatei(Plattform& p, const QString& pfad, TTurnier& ziel) {
    return LadeTurnierdatei(p, QFile::encodeName(pfad).toStdString(), ziel);
}

bool LadeTurnierdatei(Plattform& p, const std::string& pfad, TTurnier& ziel) {
    Ft fehler = Ft::LadeFehler;
    switch (LiesTurnierdatei(pfad, ziel)) {
    case LadeErgebnis::Ok:
        return true;
    case LadeErgebnis::LesenFehlgeschlagen:
        fehler = Ft::LadeFehler;
        break;
    case LadeErgebnis::FalscheDaten:
        fehler = Ft::FalscheDaten;
        break;
    }
    p.Meldung(Tx(fehler), Tx(Ft::Fehler), std::nullopt);
    return false;
}

bool SpeichereTurnierdatei(Plattform& p, const QString& pfad, const TTurnier& t) {
    if (SchreibeTurnierdatei(QFile::encodeName(pfad).toStdString(), t)) return true;
    p.Meldung(Tx(Ft::SpeicherFehler), Tx(Ft::Fehler), std::nullopt);
    return false;
}
