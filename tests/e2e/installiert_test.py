#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game through its launcher, in a home of its own: where its file dialogs open.

Saves into a folder, quits, starts again: the load dialog opens there (a bare
file name typed into it loads the file from that folder). When that folder
has gone, the dialog opens in the documents folder without a word. Qt's own
options and a tournament file relative to where the launcher was started
work together. Reuses the harness of programm_test.py; needs DISPLAY.

    installiert_test.py --programm PREFIX/games/wupe --daten PREFIX/share/games/wupe --ablage DIR
"""

import os
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from desktop_test import turnierdatei  # noqa: E402
from programm_test import SPIEL_MENUE, STARTBRETT, Test, fenster, fuehre_aus, warte  # noqa: E402


class Installiert(Test):
    def __init__(self, programm, daten, ablage):
        super().__init__(programm, daten, ablage)
        # The user's home: no user-dirs.dirs, so the documents folder is ~/Documents.
        self.home = self.wurzel / "ho me"
        self.dokumente = self.home / "Documents"
        self.spiele = self.home / "Spiele"
        for ordner in (self.dokumente, self.spiele):
            ordner.mkdir(parents=True)
        for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "LC_ALL", "LC_MESSAGES"):
            os.environ.pop(name, None)
        os.environ.update(HOME=str(self.home), LANG="C.UTF-8")

    def lade_mit_namen(self, name, was):
        """Start; the first settings dialog's load button; a bare file name: the dialog closes."""
        p = self.starte(self.home)
        # A loaded machine may take its time before the first dialog.
        p.warte_auf_dialog("^Einstellungen Wu-Pe", f"{was}: settings dialog", frist=40)
        knopf = self.einstellungen(p, f"{was}: settings dialog")
        knopf("laden")
        p.warte_auf_dialog("^Tunier laden", f"{was}: load dialog")
        self.tippe_pfad("^Tunier laden", name)
        geladen = p.warte_weg("^Einstellungen Wu-Pe", f"{was}: '{name}' found, settings dialog")
        self.bericht.pruefe(f"{was}: no message", "no window 'Fehler'", fenster("^Fehler$"), not fenster("^Fehler$"))
        if geladen:
            p.menue(0, "Beenden", SPIEL_MENUE)
            p.warte_auf_ende(f"{was}: quitting")

    def ordner(self):
        """Save into a folder, quit, start again: the load dialog opens there; gone: the documents."""
        p = self.starte(self.home)
        knopf = self.einstellungen(p)
        knopf("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after Übernehmen")
        p.warte_auf_brett(STARTBRETT, "start position")
        datei = self.spiele / "t.SAV"
        p.menue(0, "Turnier speichern", SPIEL_MENUE)
        p.warte_auf_dialog("^Turnier speichern", "save dialog")
        self.tippe_pfad("^Turnier speichern", datei)
        p.warte_weg("^Turnier speichern", "save dialog")
        warte(lambda: (datei.exists(), "", None), 10)
        self.bericht.muss("tournament saved", str(datei), "there" if datei.exists() else "missing", datei.exists())
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" after saving')

        self.lade_mit_namen("t.SAV", "next run")
        shutil.copy(datei, self.dokumente / "d.SAV")
        shutil.rmtree(self.spiele)
        self.lade_mit_namen("d.SAV", "remembered folder gone")

    def qt_optionen(self):
        """`wupe -style Fusion t.SAV` from the folder of the file starts with that tournament."""
        brett = "2.222/2...2/.2.1./1...1/11.11"
        hier = self.wurzel / "hier"
        hier.mkdir()
        turnierdatei(hier / "mitte.SAV", brett)
        p = self.starte(hier, ["-style", "Fusion", "mitte.SAV"])
        p.warte_auf_brett(brett, "the board of the file")
        offen = fenster("^Einstellungen Wu-Pe")
        self.bericht.pruefe("no settings dialog", "none", f"{len(offen)} open", not offen)


def main():
    return fuehre_aus(__doc__.splitlines()[0], Installiert, lambda t: [t.ordner, t.qt_optionen])


if __name__ == "__main__":
    sys.exit(main())
