#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as the desktop starts it: with a tournament file as its argument,
from a folder without its data files, and as a screen reader sees it.

Runs on an X display (CTest starts it under xvfb-run and dbus-run-session, so
that the program's accessibility bridge has a bus to talk on); reuses the
harness of programm_test.py.

    desktop_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import os
import struct
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from programm_test import (  # noqa: E402
    fuehre_aus,
    Programm,
    Test,
    fenster,
    klick,
    warte,
    xdo,
)

STARTBRETT = "22222/2...2/...../1...1/11111"


def turnierdatei(pfad, brett, name1=b"Anna", name2=b"Computer", punkte=(3, 1)):
    """A tournament file of 168 bytes as the program writes it, player 1 to move."""
    daten = bytearray(168)
    daten[0:6] = b"\x05WU-PE"
    felder = [-1] + [int(c) if c in "12" else 0 for c in brett.replace("/", "")]
    struct.pack_into("<26i", daten, 12, *felder)
    daten[116], daten[117] = 1, 0  # player 1 to move, computer opponent
    for stelle, name in ((118, name1), (129, name2)):
        daten[stelle] = len(name)
        daten[stelle + 1 : stelle + 1 + len(name)] = name
    daten[140], daten[143] = 1, 1  # move hints on, first game
    struct.pack_into("<HH", daten, 144, *punkte)
    Path(pfad).write_bytes(bytes(daten))


class Desktop(Test):
    def schliesse_meldung(self, p, was):
        """The program's error box: found, then closed with Return. Its window id."""

        def probe():
            if fenster("^Fehler$"):
                return True, "shown", None
            if not p.laeuft():
                return True, f"no error box, program ended with {p.prozess.returncode}", None
            return False, "no error box", None

        gut, gesehen, _ = warte(probe, 15)
        self.bericht.muss(f"{was}: error box", "a window 'Fehler'", gesehen, gut and gesehen == "shown")
        kennung = fenster("^Fehler$")[0][0]
        xdo("windowfocus", "--sync", kennung)
        xdo("key", "Return")
        gut, _, _ = warte(lambda: (not fenster("^Fehler$"), "", None), 10)
        self.bericht.muss(f"{was}: error box closed by Return", "gone", "gone" if gut else "open", gut)

    def datei_als_argument(self):
        """`wupe some.SAV` starts with that tournament, without the settings dialog."""
        brett = "2.222/2...2/.2.1./1...1/11.11"
        datei = self.wurzel / "mitte.SAV"
        turnierdatei(datei, brett)
        p = self.starte(self.neuer_ordner("argument"), [str(datei)])
        gut, bild = p.warte_auf_brett(brett, "the board of the file")
        offen = fenster("^Einstellungen Wu-Pe")
        self.bericht.pruefe("no settings dialog", "none", f"{len(offen)} open", not offen, bild)
        self.bericht.gleich("turn indicator of players", {1}, p.am_zug(bild), bild)

    def falsche_datei(self):
        """A file without the signature: the load message, then the usual settings dialog."""
        datei = self.wurzel / "fremd.SAV"
        datei.write_bytes(b"$FL2" + bytes(164))
        p = Programm(self, self.neuer_ordner("fremd"), [str(datei)])
        self.laufend.append(p)
        self.schliesse_meldung(p, "a file of another program")
        p.warte_auf_start()
        p.warte_auf_dialog("^Einstellungen Wu-Pe", "settings dialog after the message")

    def ohne_daten(self):
        """Started in an empty folder: one message names the missing files and the folder."""
        leer = self.wurzel / "leer"
        leer.mkdir()
        p = Programm(self, leer)
        self.laufend.append(p)
        self.schliesse_meldung(p, "no data files")
        p.warte_auf_start()
        ausgabe = p.ausgabe().decode(errors="replace")
        zeile = next((z for z in ausgabe.splitlines() if z.startswith("wupe: missing")), "")
        gut = str(leer) in zeile and "sprache.ini" in zeile and "ton1.wav" in zeile
        self.bericht.pruefe("one line on stderr", f"names {leer} and the files", zeile or ausgabe[-200:], gut)
        p.warte_auf_dialog("^Einstellungen Wu-Pe", "settings dialog after the notice")
        self.bericht.gleich("no second message", 0, len(fenster("^Fehler$")))

    def screenreader(self):
        """The AT-SPI tree lists the 25 points with their state, the turn and the bars."""
        try:
            import pyatspi
        except ImportError as fehler:
            self.bericht.muss("pyatspi importable", "python3-pyatspi", str(fehler), False)
        datei = self.wurzel / "start.SAV"
        turnierdatei(datei, STARTBRETT, name1=b"Spieler", punkte=(0, 0))
        p = self.starte(self.neuer_ordner("zugang"), [str(datei)])
        p.warte_auf_brett(STARTBRETT, "start position")

        def programm():
            for anwendung in pyatspi.Registry.getDesktop(0):
                if anwendung is not None and anwendung.get_process_id() == p.prozess.pid:
                    return anwendung
            return None

        def tafel():
            anwendung = programm()
            if anwendung is None:
                return False, "program not on the AT-SPI bus", None
            brett = pyatspi.findDescendant(anwendung, lambda x: x.getRoleName() == "table")
            return brett is not None, "no table" if brett is None else "found", brett

        gut, gesehen, brett = warte(tafel, 20)
        self.bericht.muss("board on the AT-SPI bus", "a table", gesehen, gut)
        print(baum(programm(), pyatspi), flush=True)

        def punkte():
            liste = []
            for i in range(brett.childCount):
                kind = brett.getChildAtIndex(i)
                gewaehlt = kind.getState().contains(pyatspi.STATE_SELECTED)
                liste.append((kind.getRoleName(), kind.name + (" [selected]" if gewaehlt else "")))
            return liste

        namen = punkte()
        self.bericht.gleich("25 points", 25, len(namen))
        self.bericht.gleich("point roles", {"table cell"}, {rolle for rolle, _ in namen})
        erwartet = ["A1, blauer Stein", "C2, leer", "E4, roter Stein"]
        gesehen = [namen[i][1] for i in (0, 7, 19)] if len(namen) == 25 else namen
        self.bericht.gleich("names of points", erwartet, gesehen)
        self.bericht.gleich("whose turn", "Am Zug: Spieler (rot)", brett.description)

        klick(*p.feldmitte(16))
        p.warte_auf_brett("22222/2...2/.a.../A...1/11111", "red stone on 16 selected")
        gut, gesehen, _ = warte(lambda: ((n := punkte())[15][1].endswith("[selected]"), n[15][1], None), 10)
        self.bericht.pruefe("selected point", "A4, roter Stein [selected]", gesehen, gut)
        self.bericht.gleich("hint target", "B3, leer, Zugziel", punkte()[11][1])
        print(baum(brett, pyatspi), flush=True)

    def ansagen(self):
        """What a screen reader gets: the hint's points, the announced moves, the victory dialog, the ticks."""
        import pyatspi
        from gi.repository import GLib

        ereignisse = []

        def merke(e):
            try:
                if e.source is not None and e.source.getRoleName() == "notification":
                    ereignisse.append(f"{e.type}: {e.source.name!r}")
            except GLib.GError:
                pass  # a program of an earlier scenario, gone

        for art in ("object:property-change:accessible-name", "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(merke, art)

        def pumpe(sekunden):
            ende = time.monotonic() + sekunden
            while time.monotonic() < ende:
                while GLib.MainContext.default().iteration(False):
                    pass
                time.sleep(0.02)

        datei = self.wurzel / "start.SAV"
        turnierdatei(datei, STARTBRETT, name1=b"Spieler", punkte=(0, 0))
        p = self.starte(self.neuer_ordner("ansagen"), [str(datei)])
        p.warte_auf_brett(STARTBRETT, "start position")
        brett = self.brett_auf_dem_bus(p, pyatspi)
        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", "h")
        gut, gesehen, _ = warte(lambda: (any("Tipp: von" in n for n in punktnamen(brett)), "", None), 10)
        self.bericht.pruefe("H: a point says 'Tipp: von'", "one", [n for n in punktnamen(brett) if "Tipp" in n],
                            gut and sum("Tipp:" in n for n in punktnamen(brett)) == 2)
        print("     --- AT-SPI tree of the board after H:", flush=True)
        print(baum(brett, pyatspi, 3), flush=True)

        pumpe(0.5)
        ereignisse.clear()
        klick(*p.feldmitte(16))
        klick(*p.feldmitte(12))
        # The computer announces its move, the next tick makes it.
        pumpe(3)
        print("     --- notification events after the move 16-12 and the computer's answer:", flush=True)
        for e in ereignisse:
            print(f"       {e}", flush=True)
        gesagt = " ".join(ereignisse)
        self.bericht.pruefe("player 1's move announced", "'Rot zieht von A4 nach B3.'", gesagt,
                            "Rot zieht von A4 nach B3." in gesagt)
        self.bericht.pruefe("the computer's move announced", "'Der Computer zieht von ...'", gesagt,
                            "Der Computer zieht von" in gesagt)
        self.bericht.pruefe("its move made and the turn named", "'Blau zieht ... Am Zug: Spieler (rot).'", gesagt,
                            "Blau zieht von" in gesagt and "Am Zug: Spieler (rot)." in gesagt)
        print("     --- AT-SPI tree of the board after the computer's move:", flush=True)
        print(baum(brett, pyatspi, 3), flush=True)

        # The strength and language submenus: the ticked item is 'checked',
        # which screen readers speak with the item.
        anwendung = self.programm_auf_dem_bus(p, pyatspi)
        for titel, erwartet in (("Spielstärke", ["Anfänger", "Normal: checked", "Stark", "Meister"]),
                                ("Sprache", ["Deutsch: checked", "Englisch", "Französisch", "Italienisch",
                                             "Spanisch", "Portugiesisch"])):
            eintrag = pyatspi.findDescendant(anwendung, lambda x: x.getRoleName() == "menu item" and x.name == titel)
            popup = eintrag.getChildAtIndex(0) if eintrag and eintrag.childCount else None
            zeilen = []
            for i in range(popup.childCount if popup else 0):
                kind = popup.getChildAtIndex(i)
                zeilen.append(kind.name + (": checked" if kind.getState().contains(pyatspi.STATE_CHECKED) else ""))
            self.bericht.gleich(f"submenu {titel} as a reader gets it", erwartet, zeilen)

    def brett_auf_dem_bus(self, p, pyatspi):
        def tafel():
            anwendung = self.programm_auf_dem_bus(p, pyatspi)
            if anwendung is None:
                return False, "program not on the AT-SPI bus", None
            brett = pyatspi.findDescendant(anwendung, lambda x: x.getRoleName() == "table")
            return brett is not None, "no table" if brett is None else "found", brett

        gut, gesehen, brett = warte(tafel, 20)
        self.bericht.muss("board on the AT-SPI bus", "a table", gesehen, gut)
        return brett

    def programm_auf_dem_bus(self, p, pyatspi):
        for anwendung in pyatspi.Registry.getDesktop(0):
            if anwendung is not None and anwendung.get_process_id() == p.prozess.pid:
                return anwendung
        return None

    def siegerehrung(self):
        """The victory dialog as a screen reader reads it: who won and why first, then the buttons."""
        import pyatspi

        datei = self.wurzel / "sieg.SAV"
        turnierdatei(datei, "11111/....1/.1.../2.2.2/2222.", name1=b"Anna", punkte=(0, 0))
        p = Programm(self, self.neuer_ordner("sieg"), [str(datei)])
        self.laufend.append(p)
        # With the accessibility bus busy from the scenarios before, a start
        # can wait on its D-Bus calls for their 25 s timeout on a loaded machine.
        # A start the X server refused is made again, as in warte_auf_start.
        def haupt():
            h = p.hauptfenster()
            if h is None and not p.laeuft():
                return True, None, None
            return h is not None, h, None

        gut, p.haupt, _ = warte(haupt, 60)
        self.bericht.muss("main window", "shown", p.haupt, gut and p.haupt is not None)
        p.warte_auf_brett("11111/....1/.1.../2.2.2/2222.", "one step from the win")
        klick(*p.feldmitte(12))
        klick(*p.feldmitte(6))
        p.warte_auf_dialog("^Siegerehrung", "victory dialog")

        def dialog():
            anwendung = self.programm_auf_dem_bus(p, pyatspi)
            d = anwendung and pyatspi.findDescendant(
                anwendung, lambda x: x.getRoleName() == "dialog" and x.name == "Siegerehrung")
            return d is not None, d, d

        gut, d, _ = warte(dialog, 10)
        self.bericht.muss("victory dialog on the AT-SPI bus", "found", d, gut)
        print("     --- AT-SPI tree of the victory dialog:", flush=True)
        print(baum(d, pyatspi, 3), flush=True)
        reihe = []

        def lies(k):
            if k.getRoleName() in ("label", "filler", "push button") and k.name:
                reihe.append(k.name)
            for i in range(k.childCount):
                lies(k.getChildAtIndex(i))

        lies(d)
        erwartet = ["Sieger: Anna, alle Heimfelder des Gegners besetzt", "SIEGER IM LETZTEN SPIEL WAR", "Anna",
                    "Soll es noch ein Spiel sein ?", "Ja", "Nein"]
        self.bericht.gleich("reading order", erwartet, reihe)
        self.bericht.gleich("dialog description", "Anna hat gewonnen: alle Heimfelder des Gegners besetzt.",
                            d.description)


def punktnamen(brett):
    return [brett.getChildAtIndex(i).name for i in range(brett.childCount)]


def baum(knoten, pyatspi, tiefe=0):
    """The AT-SPI tree below a node, one line per node: role, name, description, states."""
    if knoten is None:
        return ""
    zustand = knoten.getState()
    if not zustand.contains(pyatspi.STATE_SHOWING):
        return ""  # hidden widgets: what a screen reader skips
    zeile = f"{'  ' * tiefe}[{knoten.getRoleName()}] {knoten.name!r}"
    if knoten.description:
        zeile += f" ({knoten.description})"
    if zustand.contains(pyatspi.STATE_SELECTED):
        zeile += " selected"
    zeilen = [zeile]
    for i in range(knoten.childCount):
        unter = baum(knoten.getChildAtIndex(i), pyatspi, tiefe + 1)
        if unter:
            zeilen.append(unter)
    return "\n".join(zeilen)


def main():
    # Qt's bridge to the screen reader bus is on only while one is wanted.
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    return fuehre_aus(__doc__.splitlines()[0], Desktop,
                      lambda t: [t.datei_als_argument, t.falsche_datei, t.ohne_daten, t.screenreader, t.ansagen,
                                 t.siegerehrung],
                      werkzeuge=("xdotool", "import"), frist=200)


if __name__ == "__main__":
    sys.exit(main())
