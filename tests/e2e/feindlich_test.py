#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hostile files and limits on the real program: a music file the
synthesiser cannot play, a help picture that is a pipe, saving under a file
size limit. The window keeps answering, the usual message appears, and the
program ends cleanly.

    feindlich_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import os
import shutil
import sys
from pathlib import Path

from programm_test import (fuehre_aus, SPIEL_MENUE, OPTIONEN_MENUE, STARTBRETT, Test, fenster, klick,
                           warte, xdo)

# The smallest music file that once froze the game: a key signature of three
# bytes, which FluidSynth refuses to parse and, told to loop, retries forever.
ZWEIUNDVIERZIG = bytes.fromhex(
    "4d546864000000060000000101e04d54726b0000001400ff590300000100903c608360803c0000ff2f00")
MIT_MUSIK = 142  # offset of the music flag in a tournament record
GEWAEHLT_16 = "22222/2...2/.a.../A...1/11111"  # red stone on 16 selected, its hint on 12


class Feindlich(Test):
    def bis_zum_brett(self, p):
        knopf = self.einstellungen(p)
        knopf("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after Übernehmen")
        p.warte_auf_brett(STARTBRETT, "start position")

    def fehlerbox(self, p, was):
        """The error box appears; its OK closes it."""
        p.warte_auf_dialog("^Fehler$", f"error box: {was}")
        xdo("windowfocus", "--sync", fenster("^Fehler$")[0][0])
        xdo("key", "Return")
        p.warte_weg("^Fehler$", f"error box: {was}")

    def antwortet(self, p, was):
        """The window still answers: a click selects a stone, a second one drops it."""
        klick(*p.feldmitte(16))
        p.warte_auf_brett(GEWAEHLT_16, f"{was}: a click on stone 16 selects it")
        klick(*p.feldmitte(16))
        p.warte_auf_brett(STARTBRETT, f"{was}: a second click drops it")

    def speichere(self, p, datei):
        p.menue(0, "Turnier speichern", SPIEL_MENUE)
        p.warte_auf_dialog("^Turnier speichern", "save dialog")
        self.tippe_pfad("^Turnier speichern", datei)
        p.warte_weg("^Turnier speichern", "save dialog")

    def musik(self):
        """A music file the synthesiser cannot play: reported, and the game goes on."""
        ordner = self.neuer_ordner("musik")
        (ordner / "sound.mid").write_bytes(ZWEIUNDVIERZIG)
        p = self.starte(ordner)
        self.bis_zum_brett(p)
        p.menue(1, "Sound an", OPTIONEN_MENUE)
        self.fehlerbox(p, "music switched on")
        # A tournament saved with the music on starts it again when loaded.
        datei = self.wurzel / "musik.SAV"
        self.speichere(p, datei)
        warte(lambda: (datei.exists() and datei.stat().st_size == 168, "", None), 10)
        inhalt = bytearray(datei.read_bytes())
        inhalt[MIT_MUSIK] = 1
        datei.write_bytes(bytes(inhalt))
        p.menue(0, "Turnier laden", SPIEL_MENUE)
        p.warte_auf_dialog("^Turnier laden", "load dialog")
        self.tippe_pfad("^Turnier laden", datei)
        p.warte_weg("^Turnier laden", "load dialog")
        self.fehlerbox(p, "music restarted by the load")
        self.antwortet(p, "after the load")  # with "Ton an", this plays an effect
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" after the refused music')

    def hilfe_rohr(self):
        """A help picture that is a named pipe: the help opens, nothing waits on the pipe."""
        ordner = self.neuer_ordner("hilfe")
        (ordner / "dwupe.html").write_text(
            "<html><body><h1>Wu-Pe</h1><img src=\"rohr.png\"><p>Hilfe</p></body></html>")
        os.mkfifo(ordner / "rohr.png")
        p = self.starte(ordner)
        self.bis_zum_brett(p)
        klick(*p.menuetitel(self.schirm.foto())[2])
        gut, gesehen, bild = warte(lambda: (bool(fenster("^Wu-Pe - Hilfe$")), "no help window", None), 10)
        self.bericht.muss("help window open", "window 'Wu-Pe - Hilfe'", "open" if gut else gesehen, gut,
                          self.schirm.foto())
        # Without a window manager the help may cover the board; put it beside.
        _, fx, _, fb, _ = p.haupt
        xdo("windowmove", fenster("^Wu-Pe - Hilfe$")[0][0], fx + fb + 5, 0)
        warte(lambda: (fenster("^Wu-Pe - Hilfe$")[0][1] > fx + fb, "", None), 5)
        self.antwortet(p, "with the help open")
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" with the help open')

    def speichern_grenze(self):
        """Saving under a file size limit of 100 bytes: the save message, and the game goes on."""
        ordner = self.neuer_ordner("grenze")
        ziel = self.wurzel / "ziel-grenze"
        ziel.mkdir()
        # The limit holds for every file the program writes to, its log
        # included, so its output goes nowhere here.
        echt = self.programm
        self.programm = Path(shutil.which("prlimit"))
        try:
            p = self.starte(ordner, ["--fsize=100:100", "--", "sh", "-c", 'exec "$0" >/dev/null 2>&1', str(echt)])
        finally:
            self.programm = echt
        self.bis_zum_brett(p)
        self.speichere(p, ziel / "gross.SAV")
        self.fehlerbox(p, "save beyond the limit")
        self.antwortet(p, "after the failed save")
        reste = sorted(d.name for d in ziel.iterdir())
        self.bericht.gleich("files left in the target folder", [], reste)
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" after the failed save')


def main():
    return fuehre_aus(__doc__.splitlines()[0], Feindlich,
                      lambda t: [t.musik, t.hilfe_rohr, t.speichern_grenze],
                      werkzeuge=("xdotool", "import", "convert", "prlimit"))


if __name__ == "__main__":
    sys.exit(main())
