#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hostile files and limits on the real program: a music file the
synthesiser cannot play, a help picture that is a pipe, saving under a file
size limit, an art cache and the data folder's drawn art with links, garbage
and pipes in them. The window
keeps answering, the usual message appears, and the program ends cleanly.

    feindlich_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import os
import shutil
import stat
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
            p = self.starte(ordner, ["--fsize=100:100", "--", "sh", "-c", 'exec "$0" >/dev/null 2>&1', str(echt)],
                            stumm=True)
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


    def brett_mit_speicher(self, name, lege=None, kunst=None):
        """Starts the program with a cache folder of its own, in which lege(folder)
        has put what it likes, and returns the board's pixels and the folder.
        The data folder's drawn art is taken away, so that the cache is used,
        unless kunst(folder) is given: that may do with it what it likes."""
        speicher = self.wurzel / f"cache-{name}"
        (speicher / "wupe").mkdir(parents=True)
        if lege:
            lege(speicher / "wupe")
        ordner = self.neuer_ordner(f"kunst-{name}")
        if kunst:
            kunst(ordner / "kunst")
        else:
            shutil.rmtree(ordner / "kunst", ignore_errors=True)
        alt = os.environ.get("XDG_CACHE_HOME")
        os.environ["XDG_CACHE_HOME"] = str(speicher)
        try:
            p = self.starte(ordner)
        finally:
            if alt is None:
                del os.environ["XDG_CACHE_HOME"]
            else:
                os.environ["XDG_CACHE_HOME"] = alt
        self.bis_zum_brett(p)
        bild = self.schirm.foto()
        x, y = p.brett(0, 0)
        brett = bild.ausschnitt(x, y, 420, 422)
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende(f'"Beenden" with the cache "{name}"')
        return brett, bild, speicher / "wupe"

    def kunstspeicher(self):
        """Art caches with a link out, a link to a device, garbage and zeros, FIFOs: the window
        appears, the board is the one of a clean start, nothing outside the cache changes."""
        sauber, _, wupe = self.brett_mit_speicher("sauber")
        dateien = {d.name.split("1-")[0]: d for d in wupe.iterdir()}
        self.bericht.gleich("pictures in a clean cache", ["brett", "bstein", "rstein"], sorted(dateien))
        if "brett" not in dateien:
            return
        inhalt = {name: d.read_bytes() for name, d in dateien.items()}
        anderswo = self.wurzel / "anderswo"
        anderswo.mkdir()
        wichtig = anderswo / "wichtig.txt"
        wichtig.write_bytes(b"bitte nicht ueberschreiben")
        geraet = anderswo / "zero"
        try:
            os.mknod(geraet, stat.S_IFCHR | 0o600, os.makedev(1, 5))
        except PermissionError:
            os.mkfifo(geraet)  # a FIFO stands in for a device node without root
        geraet_vorher = os.lstat(geraet)

        def ersetze(wo, name, wie):
            wie(wo / dateien[name].name)

        faelle = {
            "link": lambda wo: ersetze(wo, "brett", lambda d: d.symlink_to(wichtig)),
            "geraet": lambda wo: ersetze(wo, "brett", lambda d: d.symlink_to(geraet)),
            "muell": lambda wo: (
                ersetze(wo, "brett", lambda d: d.write_bytes(os.urandom(len(inhalt["brett"])))),
                ersetze(wo, "rstein", lambda d: d.write_bytes(bytes(len(inhalt["rstein"])))),
            ),
            "rohr": lambda wo: [ersetze(wo, n, lambda d: os.mkfifo(d)) for n in inhalt],
        }
        for name, lege in faelle.items():
            brett, bild, wo = self.brett_mit_speicher(name, lege)
            anders = sum(brett[i : i + 3] != sauber[i : i + 3] for i in range(0, len(brett), 3))
            self.bericht.pruefe(f"cache '{name}': board as at a clean start", "0 pixels differ",
                                f"{anders} pixels differ", anders == 0, bild)
            for n, d in inhalt.items():
                neu = wo / dateien[n].name
                gut = neu.is_file() and not neu.is_symlink() and neu.read_bytes() == d
                self.bericht.pruefe(f"cache '{name}': {n} drawn again and stored", "a file as in a clean cache",
                                    "so" if gut else "not so", gut)
            nachher = os.lstat(geraet)
            self.bericht.gleich(f"cache '{name}': the file outside", b"bitte nicht ueberschreiben",
                                wichtig.read_bytes()[:40])
            self.bericht.gleich(f"cache '{name}': the device outside",
                                (geraet_vorher.st_mode, geraet_vorher.st_rdev), (nachher.st_mode, nachher.st_rdev))

        # The art drawn at build time, whole: the same board, and nothing is
        # drawn or cached. Broken, linked out or a pipe: drawn and cached as
        # at a clean start, and nothing outside changes.
        def verderbe(wie):
            def kunst(wo):
                for d in sorted(wo.glob("brett1-*")) + sorted(wo.glob("rstein1-*")):
                    wie(d)
            return kunst

        def zufall(d):
            d.write_bytes(os.urandom(d.stat().st_size))

        def link(d):
            d.unlink()
            d.symlink_to(wichtig)

        def rohr(d):
            d.unlink()
            os.mkfifo(d)

        kunstfaelle = {"data art": None, "data art garbage": zufall, "data art link": link,
                       "data art pipe": rohr}
        for name, wie in kunstfaelle.items():
            brett, bild, wo = self.brett_mit_speicher(name.replace(" ", "-"), None,
                                                      verderbe(wie) if wie else lambda wo: None)
            anders = sum(brett[i : i + 3] != sauber[i : i + 3] for i in range(0, len(brett), 3))
            self.bericht.pruefe(f"{name}: board as at a clean start", "0 pixels differ",
                                f"{anders} pixels differ", anders == 0, bild)
            gespeichert = sorted(d.name.split("1-")[0] for d in wo.iterdir())
            erwartet = [] if wie is None else ["brett", "rstein"]
            self.bericht.gleich(f"{name}: pictures drawn and cached", erwartet, gespeichert)
            self.bericht.gleich(f"{name}: the file outside", b"bitte nicht ueberschreiben",
                                wichtig.read_bytes()[:40])


def main():
    return fuehre_aus(__doc__.splitlines()[0], Feindlich,
                      lambda t: [t.musik, t.hilfe_rohr, t.speichern_grenze, t.kunstspeicher],
                      werkzeuge=("xdotool", "import", "convert", "prlimit"))


if __name__ == "__main__":
    sys.exit(main())
