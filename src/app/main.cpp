// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Hauptfenster.h"
#include "app/Programmstart.h"
#include "lang/Fenstertexte.h"
#include "lang/IniDatei.h"
#include "platform/Plattform.h"
#include "platform/Sitzungsende.h"
#include "sound/Modulklang.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    // Answered before Qt is started, so that they work without a display.
    const Befehlszeile befehl = LiesBefehlszeile({argv + 1, argv + argc});
    switch (befehl.Was) {
    case Befehlszeile::Art::Hilfe:
        std::fputs(Hilfetext().c_str(), stdout);
        return 0;
    case Befehlszeile::Art::Version:
        std::fputs(Versionstext().c_str(), stdout);
        return 0;
    case Befehlszeile::Art::Fehler:
        std::fprintf(stderr, "%s\n", befehl.Fehler.c_str());
        return 2;
    case Befehlszeile::Art::Spielen:
        break;
    }
    // Past a file size limit a write is refused like any other failed write
    // (the toolkit's settings file included) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // Qt sees its own options only; the tournament file is ours.
    std::vector<char*> qtArgv{argv[0]};
    for (const std::string& a : befehl.QtArgumente) qtArgv.push_back(const_cast<char*>(a.c_str()));
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgv.size()) - 1;
    QApplication app(qtArgc, qtArgv.data());
    QApplication::setApplicationName("Wu-Pe");
    QGuiApplication::setDesktopFileName("org.wupe.WuPe");
    Plattform plattform = Plattform::Standard();
    const std::string programmordner = QApplication::applicationDirPath().toStdString();
    Modulklang klang(programmordner + "/wupe_klang_sdl.so", programmordner + "/wupe_geraet");
    std::error_code ec; // the folder's own bytes, which need not be valid UTF-8
    const std::string ordner = std::filesystem::current_path(ec).native();
    // The messages of the start already speak the player's language.
    IniDatei sprachdatei = IniDatei::Lade(ordner + "/sprache.ini");
    SetzeFenstertexte(StartFenstertexte(sprachdatei));
    TMainform hauptfenster(plattform, klang, true);
    if (!hauptfenster.Gestartet()) return 0;

    // The data files are looked up in the working folder at each use; a
    // start in the wrong folder would otherwise lose them without a word.
    if (const auto fehlend = FehlendeDatendateien(ordner); !fehlend.empty()) {
        std::fprintf(stderr, "%s\n", FehlendeDatenZeile(ordner, fehlend).c_str());
        plattform.Meldung(QString::fromStdString(FehlendeDatenMeldung(ordner, fehlend)),
                          QString::fromStdString(Wort(Ft::Fehler)), std::nullopt);
    }

    hauptfenster.Startdatei = befehl.Datei;
    hauptfenster.Startsprachdatei = std::move(sprachdatei);
    // A signal or a lost display keeps the tournament as quitting does.
    Sitzungsende ende([&hauptfenster] { hauptfenster.SichereZuletzt(); });
    hauptfenster.show();
    return app.exec();
}
