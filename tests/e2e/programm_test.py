#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program on an X display as a person would.

Every run starts the built program in a fresh folder holding its data files,
drives it only with xdotool clicks and keys at the window's coordinates and
reads the screen with ImageMagick's `import`. Each check prints what it
expected and what it saw; the screenshot of a failed check is kept in the
folder given with --ablage. Needs DISPLAY (CTest runs it under xvfb-run).

    programm_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import argparse
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xanzeige import Neustarts, x_aufruf, x_suche

# Everything the test knows about where things are, in pixels. Client-area
# and dialog coordinates are relative to the window's top-left corner.
CLIENT_HOEHE = 484  # the menu bar sits above it
SPIELFELD = (10, 31)  # board paint box in the client area
SPIELSTAND = (5, 455)  # score bar in the client area
FARBBALKEN = {1: (3, 4, 8, 18), 2: (419, 4, 8, 18)}  # turn indicators in the score bar
ZEITANZEIGE = {1: (128, 7, 43, 13), 2: (256, 7, 43, 13)}  # time labels in the score bar
PUNKTANZEIGE = (172, 2, 84, 22)  # between the time labels: the score text
EINSTELLUNGEN_VERSATZ = (18, 135)  # settings dialog relative to the main window
EINSTELLUNGEN = {
    "uebernehmen": (66, 212),
    "laden": (204, 212),
    "rechts": (340, 212),  # "Spiel beenden" at start-up, "Zurück zum Spiel" later
    "computer": (20, 35),
    "mensch": (20, 64),
    "pro_zug": (202, 121),
    "runter": (249, 172),
}
EINSTELLUNGEN_LINKS = (0, 0, 182, 190)  # the opponent and rules groups
SIEG_GROESSE = (290, 190)  # the victory dialog's outer size used to centre it
SIEG = {"ja": (77, 140), "nein": (206, 140)}
MENUETITEL = ["Spiel", "Optionen", "Hilfe", "Info"]
SPIEL_MENUE = ["Neues Turnier", "Turnier laden", "Turnier speichern", "Zug zurücknehmen", "Tipp", "Beenden"]
OPTIONEN_MENUE = ["Spielstärke", "Zughilfe anzeigen", "Ton an", "Sound an", "Sprache"]
SPRACHEN = ["Deutsch", "Englisch", "Franzoesisch", "Italienisch", "Spanisch", "Portugiesisch"]

STARTBRETT = "22222/2...2/...../1...1/11111"

# The board as a picture, one character per cell, rows separated by '/':
# 1 red stone, 2 blue stone, . empty, A red stone with its selection marker,
# a hint marker of player 1, B blue stone with its selection marker, b hint
# marker of player 2, ? anything else.


def feld_art(rgb):
    r, g, b = rgb
    if r > 200 and g > 200 and b < 100:
        return "a"
    if r > 200 and 90 < g < 180 and b < 120:
        return "A"
    if r < 60 and g > 200 and b > 200:
        return "b"
    if r < 60 and 80 < g < 180 and b > 150:
        return "B"
    if r > 150 and g < 90 and b < 90:
        return "1"
    if b > 150 and r > 80 and g > 80 and b - r > 30:
        return "2"
    if r < 150 and g < 80 and b < 60:
        return "."
    return "?"


def ist_tipprot(rgb):
    r, g, b = rgb
    return r > 210 and g < 70 and b < 70


def ist_tippblau(rgb):
    r, g, b = rgb
    return b > 220 and r < 130 and g < 130


def stein_ecke(feld):
    """Top-left corner of a cell's stone in the board paint box."""
    zeile, spalte = divmod(feld - 1, 5)
    return 50 + 66 * spalte, 51 + 66 * zeile


class Abbruch(Exception):
    """A check the rest of a scenario depends on has failed."""


def aufruf(*argumente, eingabe=None, frist=20):
    ergebnis = x_aufruf(argumente, eingabe, frist)
    return ergebnis.returncode, ergebnis.stdout


def xdo(*argumente):
    return aufruf("xdotool", *map(str, argumente))[1].decode()


def klick(x, y):
    xdo("mousemove", x, y)
    xdo("click", 1)


class Bild:
    """One screenshot as raw RGB bytes."""

    def __init__(self, breite, hoehe, daten):
        self.breite, self.hoehe, self.daten = breite, hoehe, daten

    def pixel(self, x, y):
        i = (y * self.breite + x) * 3
        return tuple(self.daten[i : i + 3])

    def ausschnitt(self, x, y, b, h):
        zeilen = []
        for yy in range(y, y + h):
            i = (yy * self.breite + x) * 3
            zeilen.append(self.daten[i : i + 3 * b])
        return b"".join(zeilen)

    def speichere(self, pfad):
        groesse = f"{self.breite}x{self.hoehe}"
        aufruf("convert", "-size", groesse, "-depth", "8", "rgb:-", str(pfad), eingabe=self.daten)


class Bildschirm:
    def __init__(self):
        breite, hoehe = xdo("getdisplaygeometry").split()
        self.breite, self.hoehe = int(breite), int(hoehe)

    def foto(self):
        rc, daten = aufruf("import", "-window", "root", "-depth", "8", "rgb:-")
        if rc != 0 or len(daten) != self.breite * self.hoehe * 3:
            raise Abbruch(f"import failed (exit {rc}, {len(daten)} bytes)")
        return Bild(self.breite, self.hoehe, daten)


def fenster(muster, nach="--name"):
    """Visible windows whose name (or class) matches, as (id, x, y, width, height)."""
    liste = []
    for kennung in x_suche(["--onlyvisible", nach, muster]):
        werte = dict(
            zeile.split("=", 1) for zeile in xdo("getwindowgeometry", "--shell", kennung).split() if "=" in zeile
        )
        if "WIDTH" in werte:
            liste.append((kennung, int(werte["X"]), int(werte["Y"]), int(werte["WIDTH"]), int(werte["HEIGHT"])))
    return liste


class Bericht:
    def __init__(self, ablage):
        self.ablage, self.fehler, self.nummer = ablage, 0, 0

    def pruefe(self, was, erwartet, gesehen, gut, bild=None, leise=False):
        """Reports one check; `leise` ones (steps on the way) only when they fail."""
        self.nummer += 1
        if not gut or not leise:
            print(f"{'ok  ' if gut else 'FAIL'} {was}: expected {erwartet}; saw {gesehen}", flush=True)
        if not gut:
            self.fehler += 1
            if bild is not None:
                pfad = self.ablage / f"{self.nummer:02d}-fehler.png"
                bild.speichere(pfad)
                print(f"     screenshot: {pfad}", flush=True)
        return gut

    def gleich(self, was, erwartet, gesehen, bild=None):
        return self.pruefe(was, erwartet, gesehen, gesehen == erwartet, bild)

    def muss(self, *argumente, **benannt):
        if not self.pruefe(*argumente, **benannt):
            raise Abbruch(argumente[0])


def warte(probe, frist, pause=0.1):
    """Calls probe() -> (good, seen, picture) until good or the deadline; returns the last answer."""
    ende = time.monotonic() + frist
    while True:
        antwort = probe()
        if antwort[0] or time.monotonic() > ende:
            return antwort
        time.sleep(pause)


class Programm:
    """The program under test, started in its own folder."""

    def __init__(self, test, ordner, argumente=(), stumm=False):
        self.test, self.ordner, self.argumente = test, ordner, list(argumente)
        # Its output goes nowhere: a refused X connection then shows only as
        # the abort with which Qt gives up.
        self.stumm = stumm
        self.logpfad = test.ablage / "programm.log"
        self.log = open(self.logpfad, "a")
        self.neustarts = Neustarts("the program")
        self.haupt = None
        self._starte()

    def _starte(self):
        umgebung = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.log.write(f"--- start in {self.ordner}\n")
        self.log.flush()
        self.logbeginn = self.log.tell()
        self.prozess = subprocess.Popen(
            [str(self.test.programm), *self.argumente],
            cwd=self.ordner,
            env=umgebung,
            stdout=self.log,
            stderr=subprocess.STDOUT,
        )

    def laeuft(self):
        """Whether the program runs; one the X server refused during start-up is started again."""
        if self.prozess.poll() is None:
            return True
        ausgabe = self.ausgabe()
        if self.stumm and self.prozess.returncode == -signal.SIGABRT:
            ausgabe = b"aborted with its output discarded: could not connect to display?"
        if self.neustarts.noch_einmal(ausgabe):
            self._starte()
            return True
        return False

    def ausgabe(self):
        """What the program has written since its last start."""
        with open(self.logpfad, "rb") as datei:
            datei.seek(self.logbeginn)
            return datei.read()

    def beende(self):
        if self.prozess.poll() is None:
            self.prozess.terminate()
            try:
                self.prozess.wait(5)
            except subprocess.TimeoutExpired:
                self.prozess.kill()
                self.prozess.wait()
        self.log.close()

    # Windows and their coordinates.

    def hauptfenster(self):
        kandidaten = fenster("^Wu-Pe$")
        return max(kandidaten, key=lambda f: f[3] * f[4]) if kandidaten else None

    def client(self, x, y):
        _, fx, fy, _, fh = self.haupt
        return fx + x, fy + fh - CLIENT_HOEHE + y

    def brett(self, x, y):
        return self.client(SPIELFELD[0] + x, SPIELFELD[1] + y)

    def feldmitte(self, feld):
        x, y = stein_ecke(feld)
        return self.brett(x + 28, y + 28)

    def leiste(self, x, y):
        return self.client(SPIELSTAND[0] + x, SPIELSTAND[1] + y)

    # Reading the screen.

    def lies_brett(self, bild):
        zeichen = [feld_art(bild.pixel(*self.feldmitte(f))) for f in range(1, 26)]
        return "/".join("".join(zeichen[i : i + 5]) for i in range(0, 25, 5))

    def tipp(self, bild):
        """The hint's rings: (stone, target, colour '1' or '2'), or None without one.

        A hint is a ring just outside the stone in the colour of the side to
        move, solid around the stone and broken around the target."""
        gefunden = {}
        for feld in range(1, 26):
            sx, sy = stein_ecke(feld)
            for farbe, passt in (("1", ist_tipprot), ("2", ist_tippblau)):
                treffer = 0
                for k in range(24):
                    w = math.radians(7.5 + 15 * k)  # beside the grid lines
                    x = sx + 28 + round(31.5 * math.cos(w))
                    y = sy + 28 + round(31.5 * math.sin(w))
                    treffer += passt(bild.pixel(*self.brett(x, y)))
                if treffer >= 22:
                    gefunden.setdefault("von", []).append((feld, farbe))
                elif treffer >= 5:
                    gefunden.setdefault("nach", []).append((feld, farbe))
        von, nach = gefunden.get("von", []), gefunden.get("nach", [])
        if len(von) != 1 or len(nach) != 1 or von[0][1] != nach[0][1]:
            return None if not von and not nach else ("?", von, nach)
        return von[0][0], nach[0][0], von[0][1]

    def am_zug(self, bild):
        """Which turn indicators are lit: a set of 1 and/or 2."""
        lit = set()
        for spieler, (x, y, b, h) in FARBBALKEN.items():
            r, g, bl = bild.pixel(*self.leiste(x + b // 2, y + h // 2))
            if r + g + bl > 150:
                lit.add(spieler)
        return lit

    def zeit_bild(self, bild, spieler):
        x, y, b, h = ZEITANZEIGE[spieler]
        return bild.ausschnitt(*self.leiste(x, y), b, h)

    def hat_weiss(self, bild, spieler):
        daten = self.zeit_bild(bild, spieler)
        return any(min(daten[i : i + 3]) > 180 for i in range(0, len(daten), 3))

    def rahmen(self, bild):
        """Cells around which the keyboard cursor frame is drawn."""
        return [f for f in range(1, 26) if self.rahmen_um(bild, f)]

    def rahmen_um(self, bild, feld):
        sx, sy = stein_ecke(feld)

        def hell(x, y):
            r, g, b = bild.pixel(*self.brett(x, y))
            return min(r, g, b) > 160 and max(r, g, b) - min(r, g, b) < 30

        kanten = [
            [(sx + 28, sy + d) for d in (-7, -6, -5, -4)],
            [(sx + 28, sy + d) for d in (59, 60, 61, 62)],
            [(sx + d, sy + 28) for d in (-7, -6, -5, -4)],
            [(sx + d, sy + 28) for d in (59, 60, 61, 62)],
        ]
        return all(any(hell(x, y) for x, y in kante) for kante in kanten)

    def punkte_ziffern(self, bild):
        """The glyphs of the score text, left to right, as sets of lit pixels."""
        x0, y0, b, h = PUNKTANZEIGE
        spalten = []
        for dx in range(b):
            punkte = set()
            for dy in range(h):
                r, g, bl = bild.pixel(*self.leiste(x0 + dx, y0 + dy))
                if r > 150 and g > 150 and bl < 100:
                    punkte.add(dy)
            spalten.append(punkte)
        glyphen, aktuell = [], []
        for punkte in spalten + [set()]:
            if punkte:
                aktuell.append(frozenset(punkte))
            elif aktuell:
                glyphen.append(tuple(aktuell))
                aktuell = []
        return glyphen

    # Waiting for states.

    def warte_auf_start(self):
        """Main window found and its board painted."""

        def probe():
            self.haupt = self.hauptfenster()
            if not self.haupt:
                if not self.laeuft():
                    # Ended on its own: no point in waiting (see programm.log).
                    return True, f"no main window, program ended with {self.prozess.returncode}", None
                return False, "no main window", None
            bild = self.test.schirm.foto()
            art = feld_art(bild.pixel(*self.feldmitte(1)))
            return art == "2", f"cell 1 shows '{art}'", bild

        gut, gesehen, bild = warte(probe, 30)
        gut = gut and self.haupt is not None
        if not gut and self.prozess.poll() is None and shutil.which("gdb"):
            # Still running without a window: where it hangs goes to programm.log.
            stapel = subprocess.run(
                ["gdb", "-p", str(self.prozess.pid), "-batch", "-ex", "thread apply all bt"],
                capture_output=True, text=True, timeout=60,
            )
            self.log.write(stapel.stdout)
            self.log.flush()
        self.test.bericht.muss("main window painted", "a blue stone on cell 1", gesehen, gut, bild)
        return bild

    def warte_auf_dialog(self, muster, was, frist=15):
        """A dialog window, once it shows its silver face; returns its geometry."""

        def probe():
            liste = fenster(muster)
            if not liste:
                return False, "no such window", None
            kennung, x, y, b, h = liste[0]
            bild = self.test.schirm.foto()
            r, g, bl = bild.pixel(x + 3, y + 3)
            return min(r, g, bl) > 150 and max(r, g, bl) - min(r, g, bl) < 20, (x, y, b, h), bild

        gut, gesehen, bild = warte(probe, frist)
        self.test.bericht.muss(f"{was} open", f"window '{muster}'", gesehen, gut, bild)
        return gesehen

    def warte_weg(self, muster, was, frist=10):
        gut, gesehen, _ = warte(lambda: (not fenster(muster), "still open", None), frist)
        return self.test.bericht.pruefe(f"{was} closed", "window gone", "gone" if gut else gesehen, gut)

    def warte_auf_brett(self, erwartet, was, frist=10):
        def probe():
            bild = self.test.schirm.foto()
            brett = self.lies_brett(bild)
            return brett == erwartet, brett, bild

        gut, gesehen, bild = warte(probe, frist)
        self.test.bericht.pruefe(was, erwartet, gesehen, gut, bild)
        return gut, bild

    def warte_auf_ende(self, was, frist=15):
        try:
            rc = self.prozess.wait(frist)
            gesehen = f"exit code {rc}"
        except subprocess.TimeoutExpired:
            rc, gesehen = None, "still running"
        return self.test.bericht.pruefe(was, "the program ends with exit code 0", gesehen, rc == 0)

    # Menus: titles and items are found on the screen, by their ink.

    def menuetitel(self, bild):
        """Centres (x, y) of the menu bar's titles, left to right."""
        _, fx, fy, fb, fh = self.haupt
        hoehe = fh - CLIENT_HOEHE
        hintergrund = bild.pixel(fx + fb - 3, fy + 2)
        spalten = [
            x
            for x in range(fx, fx + fb)
            if any(abstand(bild.pixel(x, y), hintergrund) > 150 for y in range(fy + 2, fy + hoehe - 2))
        ]
        return [((a + e) // 2, fy + hoehe // 2) for a, e in gruppen(spalten, 6)]

    def oeffne_menue(self, titel, bekannte=()):
        """Clicks a menu title (or an item with a submenu); returns the popup's id and item centres."""
        # Popups carry the program's window class but no WM_NAME.
        alte = {f[0] for f in fenster("^Wu-Pe$", "--class")} | set(bekannte)
        klick(*titel)

        def probe():
            neue = [f for f in fenster("^Wu-Pe$", "--class") if f[0] not in alte]
            if not neue:
                return False, ("", []), None
            kennung, x, y, b, h = neue[0]
            bild = self.test.schirm.foto()
            hintergrund = bild.pixel(x + b - 4, y + 3)
            zeilen = [
                yy
                for yy in range(y + 2, y + h - 2)
                if any(abstand(bild.pixel(xx, yy), hintergrund) > 150 for xx in range(x + 4, x + b - 4))
            ]
            baender = [(a, e) for a, e in gruppen(zeilen, 3) if e - a >= 4]
            return bool(baender), (kennung, [(x + b // 3, (a + e) // 2) for a, e in baender]), bild

        return warte(probe, 10)

    def menue(self, titel_nr, eintrag, namen, untermenue=None):
        """Chooses an item by clicks; with `untermenue` (names, item) the item opens a submenu."""
        weg = f"menu {MENUETITEL[titel_nr]} > {eintrag}" + (f" > {untermenue[1]}" if untermenue else "")
        bild = self.test.schirm.foto()
        titel = self.menuetitel(bild)
        self.test.bericht.muss(f"{weg}: menu bar", "4 titles", len(titel), len(titel) == 4, bild, leise=True)
        gut, (kennung, punkte), bild = self.oeffne_menue(titel[titel_nr])
        self.test.bericht.muss(
            f"{weg}: popup", f"{len(namen)} items", len(punkte), len(punkte) == len(namen), bild, leise=True
        )
        if untermenue:
            gut, (_, punkte), bild = self.oeffne_menue(punkte[namen.index(eintrag)], [kennung])
            namen, eintrag = untermenue
            self.test.bericht.muss(
                f"{weg}: submenu", f"{len(namen)} items", len(punkte), len(punkte) == len(namen), bild, leise=True
            )
        klick(*punkte[namen.index(eintrag)])

    def sprache(self, name):
        self.menue(1, "Sprache", OPTIONEN_MENUE, (SPRACHEN, name))


def abstand(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


def gruppen(werte, luecke):
    """Runs of sorted numbers with gaps of at most `luecke`, as (first, last)."""
    laeufe = []
    for w in werte:
        if laeufe and w - laeufe[-1][1] <= luecke:
            laeufe[-1][1] = w
        else:
            laeufe.append([w, w])
    return [tuple(l) for l in laeufe]


class Test:
    def __init__(self, programm, daten, ablage):
        self.programm, self.daten, self.ablage = programm, daten, ablage
        self.schirm = Bildschirm()
        self.bericht = Bericht(ablage)
        self.wurzel = Path(tempfile.mkdtemp(prefix="wupe-e2e-"))
        self.laufend = []

    def neuer_ordner(self, name):
        ordner = self.wurzel / name
        shutil.copytree(self.daten, ordner)
        return ordner

    def starte(self, ordner, argumente=(), stumm=False):
        # One program at a time: the previous one has ended before the next starts.
        for frueher in self.laufend:
            frueher.beende()
        programm = Programm(self, ordner, argumente, stumm)
        self.laufend.append(programm)
        programm.warte_auf_start()
        return programm

    def aufraeumen(self):
        for programm in self.laufend:
            programm.beende()
        shutil.rmtree(self.wurzel, ignore_errors=True)

    def einstellungen(self, p, was="settings dialog", titel="^Einstellungen Wu-Pe"):
        x, y, b, h = p.warte_auf_dialog(titel, was)
        return lambda knopf: klick(x + EINSTELLUNGEN[knopf][0], y + EINSTELLUNGEN[knopf][1])

    def dialog_links(self, bild, titel="^Einstellungen Wu-Pe"):
        x, y, _, _ = fenster(titel)[0][1:]
        return bild.ausschnitt(x + EINSTELLUNGEN_LINKS[0], y + EINSTELLUNGEN_LINKS[1], *EINSTELLUNGEN_LINKS[2:])

    def menueleiste(self, p, bild):
        _, fx, fy, fb, fh = p.haupt
        return bild.ausschnitt(fx, fy, fb, fh - CLIENT_HOEHE)

    # The scenarios.

    def erster_dialog(self):
        """The settings dialog at start-up, and its "Spiel beenden"."""
        p = self.starte(self.neuer_ordner("beenden"))
        _, fx, fy, fb, fh = p.haupt
        self.bericht.pruefe(
            "main window size", f"439 x (menu + {CLIENT_HOEHE})", f"{fb} x {fh}", fb == 439 and fh > CLIENT_HOEHE
        )
        x, y, b, h = p.warte_auf_dialog("^Einstellungen Wu-Pe", "settings dialog at start-up")
        erwartet = (fx + EINSTELLUNGEN_VERSATZ[0], fy + EINSTELLUNGEN_VERSATZ[1], 407, 233)
        self.bericht.pruefe("settings dialog place and size", erwartet, (x, y, b, h), (x, y, b, h) == erwartet)
        klick(x + EINSTELLUNGEN["rechts"][0], y + EINSTELLUNGEN["rechts"][1])
        p.warte_auf_ende('"Spiel beenden" in the first settings dialog')

    def gegen_computer(self):
        """A game against the computer, then saving, quitting, restarting and loading."""
        ordner = self.neuer_ordner("computer")
        p = self.starte(ordner)
        knopf = self.einstellungen(p)
        knopf("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after Übernehmen")
        gut, bild = p.warte_auf_brett(STARTBRETT, "start position")
        self.bericht.gleich("turn indicator of players", {1}, p.am_zug(bild), bild)

        klick(*p.feldmitte(16))
        p.warte_auf_brett("22222/2...2/.a.../A...1/11111", "red stone on 16 selected, its one hint on 12")
        klick(*p.feldmitte(12))

        # The computer marks its stone and target, then moves one tick later.
        def markiert():
            bild = self.schirm.foto()
            brett = p.lies_brett(bild)
            return brett.count("B") == 1 and brett.count("b") == 1, brett, bild

        gut, gesehen, bild = warte(markiert, 10, pause=0.05)
        erwartet = "one 'B' (chosen stone) and one 'b' (target)"
        self.bericht.muss("computer marks its move", erwartet, gesehen, gut, bild)
        gezeigt = time.monotonic()
        felder = gesehen.replace("/", "")
        von, nach = felder.index("B") + 1, felder.index("b") + 1
        self.bericht.pruefe(
            "player 1's move stands while the computer's is shown",
            "red on 12, 16 empty",
            f"12 '{felder[11]}', 16 '{felder[15]}'",
            felder[11] == "1" and felder[15] == ".",
        )
        nachher = list(felder.replace("B", ".").replace("b", "2"))
        erwartet = "/".join("".join(nachher[i : i + 5]) for i in range(0, 25, 5))
        gut, bild = p.warte_auf_brett(erwartet, f"computer's stone moved from {von} to {nach}", frist=10)
        print(f"     (move seen {time.monotonic() - gezeigt:.2f} s after the marks)", flush=True)
        self.bericht.gleich("turn indicator of players after the computer's move", {1}, p.am_zug(bild), bild)
        vorher = bild.ausschnitt(*p.client(0, 0), 439, CLIENT_HOEHE)

        datei = self.wurzel / "turnier.SAV"
        p.menue(0, "Turnier speichern", SPIEL_MENUE)
        p.warte_auf_dialog("^Turnier speichern", "save dialog")
        self.tippe_pfad("^Turnier speichern", datei)
        p.warte_weg("^Turnier speichern", "save dialog")
        warte(lambda: (datei.exists() and datei.stat().st_size >= 168, "", None), 10)
        inhalt = datei.read_bytes() if datei.exists() else b""
        self.bericht.pruefe(
            "tournament file written",
            "168 bytes beginning with 05 'WU-PE'",
            f"{len(inhalt)} bytes beginning with {inhalt[:6]!r}",
            len(inhalt) == 168 and inhalt[:6] == b"\x05WU-PE",
        )
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" in the game menu')

        p = self.starte(ordner)
        knopf = self.einstellungen(p, "settings dialog after restart")
        knopf("laden")
        p.warte_auf_dialog("^Tunier laden", "load dialog of the settings dialog")
        self.tippe_pfad("^Tunier laden", datei)
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after loading")

        def geladen():
            bild = self.schirm.foto()
            return bild.ausschnitt(*p.client(0, 0), 439, CLIENT_HOEHE) == vorher, p.lies_brett(bild), bild

        gut, gesehen, bild = warte(geladen, 10)
        was = "loaded tournament: board, bars and names as when saved"
        self.bericht.pruefe(was, erwartet + " (whole client area)", gesehen, gut, bild)
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" after loading')

    def tippe_pfad(self, muster, pfad):
        kennung = fenster(muster)[0][0]
        xdo("windowfocus", "--sync", kennung)
        xdo("type", "--delay", 10, str(pfad))
        xdo("key", "Return")

    def zwei_menschen(self):
        """Two humans with a limit per move: mouse, keyboard, time-out, the next game."""
        p = self.starte(self.neuer_ordner("menschen"))
        knopf = self.einstellungen(p)
        knopf("mensch")
        knopf("pro_zug")
        for _ in range(3):  # 10 seconds down to 7: short, yet room for the keyboard moves on a busy machine
            knopf("runter")
        knopf("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
        gut, bild = p.warte_auf_brett(STARTBRETT, "start position")
        punkte_vorher = p.punkte_ziffern(bild)
        self.zustand(p, bild, "game 1 begins", 1)

        klick(*p.feldmitte(16))
        klick(*p.feldmitte(12))
        gut, bild = p.warte_auf_brett("22222/2...2/.1.../....1/11111", "player 1 moved 16 to 12 with the mouse")
        self.zustand(p, bild, "after player 1's move", 2)
        self.bericht.gleich("keyboard cursor frame", [1], p.rahmen(bild), bild)

        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", "Right")

        def rahmen_auf(feld):
            def probe():
                bild = self.schirm.foto()
                return p.rahmen(bild) == [feld], p.rahmen(bild), bild

            return probe

        gut, gesehen, bild = warte(rahmen_auf(2), 5, pause=0.05)
        self.bericht.pruefe("cursor right", "frame on cell 2", gesehen, gut, bild)
        xdo("key", "Return")
        p.warte_auf_brett("2B222/2.b.2/.1.../....1/11111", "Enter selects blue 2, hint on 8", frist=5)
        xdo("key", "Down", "Right", "Return")
        gut, bild = p.warte_auf_brett("2.222/2.2.2/.1.../....1/11111", "player 2 moved 2 to 8 with the keyboard")
        self.zustand(p, bild, "after player 2's move", 1)
        self.bericht.gleich("keyboard cursor frame while player 1 moves", [], p.rahmen(bild), bild)

        # Player 1 lets his time run out; the label counts down meanwhile.
        anzeigen = set()

        def sieg():
            bild = self.schirm.foto()
            anzeigen.add(p.zeit_bild(bild, 1))
            liste = fenster("^Siegerehrung")
            return bool(liste), liste[0][1:] if liste else "no victory dialog", bild

        gut, gesehen, bild = warte(sieg, 20, pause=0.2)
        self.bericht.muss("time-out of player 1", "the victory dialog", gesehen, gut, bild)
        was, erwartet = "player 1's time label while waiting", "counting down (several pictures)"
        self.bericht.pruefe(was, erwartet, len(anzeigen), len(anzeigen) >= 2)
        x, y, b, h = p.warte_auf_dialog("^Siegerehrung", "victory dialog")
        _, fx, fy, fb, fh = p.haupt
        erwartet = (fx + (fb - SIEG_GROESSE[0]) // 2, fy + (fh - SIEG_GROESSE[1]) // 2, 282, 163)
        self.bericht.pruefe("victory dialog place and size", erwartet, (x, y, b, h), (x, y, b, h) == erwartet)
        klick(x + SIEG["ja"][0], y + SIEG["ja"][1])
        p.warte_weg("^Siegerehrung", 'victory dialog after "Ja"')

        gut, bild = p.warte_auf_brett(STARTBRETT, "game 2: start position")
        self.zustand(p, bild, "game 2 begins", 2)
        self.bericht.gleich("keyboard cursor frame in game 2", [1], p.rahmen(bild), bild)
        # "0 : 0" became "0 : 1": same three glyphs but the last.
        punkte = p.punkte_ziffern(bild)
        gesehen = f"{len(punkte_vorher)} -> {len(punkte)} glyphs"
        if len(punkte) == len(punkte_vorher) == 3:
            gesehen = ", ".join(
                f"{name} {'unchanged' if punkte[i] == punkte_vorher[i] else 'changed'}"
                for i, name in enumerate(["left figure", "colon", "right figure"])
            )
        erwartet = "left figure unchanged, colon unchanged, right figure changed"
        self.bericht.gleich("score after player 1's time-out", erwartet, gesehen, bild)
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende('"Beenden" in game 2')

    def zustand(self, p, bild, wann, spieler):
        """Turn indicator and time label show the player to move."""
        self.bericht.gleich(f"{wann}: turn indicator of players", {spieler}, p.am_zug(bild), bild)
        sichtbar = {s for s in ZEITANZEIGE if p.hat_weiss(bild, s)}
        self.bericht.gleich(f"{wann}: time label shown for players", {spieler}, sichtbar, bild)

    def sprachen(self):
        """English and back: menu and settings dialog follow, the choice survives a restart."""
        ordner = self.neuer_ordner("sprache")
        ini = ordner / "sprache.ini"
        p = self.starte(ordner)
        knopf = self.einstellungen(p)
        deutsch_dialog = self.dialog_links(self.schirm.foto())
        knopf("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
        p.warte_auf_brett(STARTBRETT, "start position")
        deutsch_menue = self.menueleiste(p, self.schirm.foto())

        p.sprache("Englisch")

        def menue_anders(bezug, gleich):
            def probe():
                bild = self.schirm.foto()
                ist_gleich = self.menueleiste(p, bild) == bezug
                return ist_gleich == gleich, "same" if ist_gleich else "different", bild

            return probe

        # The file is written before the texts change; a menu bar that differs
        # earlier is only the submenu still closing on a loaded machine.
        gut, gesehen, _ = warte(lambda: (aktuell(ini) == "Englisch", aktuell(ini), None), 5)
        self.bericht.pruefe("language file", "Aktuell=Englisch", gesehen, gut)
        gut, gesehen, bild = warte(menue_anders(deutsch_menue, False), 5)
        self.bericht.pruefe("menu bar in English", "different from German", gesehen, gut, bild)
        # The reference is taken once the bar has stopped changing.
        englisch_menue = None
        for _ in range(20):
            jetzt = self.menueleiste(p, self.schirm.foto())
            if jetzt == englisch_menue:
                break
            englisch_menue = jetzt
            time.sleep(0.2)

        p.menue(0, "Neues Turnier", SPIEL_MENUE)
        knopf = self.einstellungen(p, "settings dialog in English", ENGLISCHER_TITEL)
        englisch_dialog = self.dialog_links(self.schirm.foto(), ENGLISCHER_TITEL)
        anders = englisch_dialog != deutsch_dialog
        was, erwartet = "settings dialog in English", "groups differ from German"
        self.bericht.pruefe(was, erwartet, "differ" if anders else "same", anders, self.schirm.foto())
        knopf("rechts")
        p.warte_weg(ENGLISCHER_TITEL, "settings dialog after its back button")
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende("quitting in English")

        p = self.starte(ordner)
        knopf = self.einstellungen(p, "settings dialog after restart", ENGLISCHER_TITEL)
        bild = self.schirm.foto()
        gleich = self.dialog_links(bild, ENGLISCHER_TITEL) == englisch_dialog
        was, erwartet = "restart keeps English", "dialog as in English"
        self.bericht.pruefe(was, erwartet, "same" if gleich else "different", gleich, bild)
        knopf("uebernehmen")
        p.warte_weg(ENGLISCHER_TITEL, "settings dialog")
        gut, gesehen, bild = warte(menue_anders(englisch_menue, True), 5)
        self.bericht.pruefe("menu bar after restart", "English as before", gesehen, gut, bild)

        p.sprache("Deutsch")
        gut, gesehen, bild = warte(menue_anders(deutsch_menue, True), 5)
        self.bericht.pruefe("menu bar back in German", "same as at the first start", gesehen, gut, bild)
        self.bericht.pruefe("language file", "Aktuell=Deutsch", aktuell(ini), aktuell(ini) == "Deutsch")
        p.menue(0, "Neues Turnier", SPIEL_MENUE)
        knopf = self.einstellungen(p, "settings dialog in German again")
        bild = self.schirm.foto()
        gleich = self.dialog_links(bild) == deutsch_dialog
        was, erwartet = "settings dialog in German", "groups as at the first start"
        self.bericht.pruefe(was, erwartet, "same" if gleich else "different", gleich, bild)
        knopf("rechts")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after its back button")
        p.menue(0, "Beenden", SPIEL_MENUE)
        p.warte_auf_ende("quitting in German")


# The settings dialog's title once English is chosen.
ENGLISCHER_TITEL = "^Wu-Pe settings$"


def aktuell(ini):
    """The value of Aktuell in section Sprache of a language file."""
    abschnitt = None
    for zeile in ini.read_bytes().decode("cp1252").splitlines():
        zeile = zeile.strip()
        if zeile.startswith("["):
            abschnitt = zeile.strip("[]").lower()
        elif abschnitt == "sprache" and zeile.lower().startswith("aktuell="):
            return zeile.split("=", 1)[1]
    return None


def fuehre_aus(beschreibung, baue_test, szenarien, werkzeuge=("xdotool", "import", "convert"), frist=240,
               vorher=None):
    """Runs the scenarios of a test on the display in DISPLAY and returns the exit code.

    baue_test(programm, daten, ablage) makes the test; szenarien(test) lists its
    scenario methods in order; vorher() runs once the X server answers."""
    argumente = argparse.ArgumentParser(description=beschreibung)
    argumente.add_argument("--programm", required=True, type=Path)
    argumente.add_argument("--daten", required=True, type=Path, help="folder with the data files (build/run)")
    argumente.add_argument("--ablage", required=True, type=Path, help="where screenshots of failures go")
    argumente.add_argument("--nur", action="append", help="run only these scenarios")
    argumente.add_argument("--frist", type=int, default=frist, help="seconds before the whole run gives up")
    args = argumente.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: run this under xvfb-run")
    for werkzeug in werkzeuge:
        if not shutil.which(werkzeug):
            sys.exit(f"{werkzeug} is missing")
    shutil.rmtree(args.ablage, ignore_errors=True)
    args.ablage.mkdir(parents=True)
    # xvfb-run may hand over before its server takes connections; a program
    # started then cannot open the display and ends at once.
    if not warte(lambda: (aufruf("xdotool", "getdisplaygeometry")[0] == 0, "", None), 15)[0]:
        sys.exit(f"the X server on {os.environ['DISPLAY']} does not answer")
    if vorher:
        vorher()

    def zu_lange(*_):
        raise TimeoutError(f"gave up after {args.frist} s")

    signal.signal(signal.SIGALRM, zu_lange)
    signal.alarm(args.frist)

    test = baue_test(args.programm.resolve(), args.daten.resolve(), args.ablage.resolve())
    try:
        for szenario in szenarien(test):
            if args.nur and szenario.__name__ not in args.nur:
                continue
            print(f"== {szenario.__name__}: {szenario.__doc__.strip()}", flush=True)
            try:
                szenario()
            except Abbruch as grund:
                print(f"     scenario stopped: {grund}", flush=True)
            except TimeoutError as grund:
                erwartet = f"done within {args.frist} s"
                test.bericht.pruefe("whole run", erwartet, str(grund), False, test.schirm.foto())
                break
            finally:
                for programm in test.laufend:
                    programm.beende()
                test.laufend.clear()
    finally:
        signal.alarm(0)
        test.aufraeumen()
    print(f"{test.bericht.nummer} checks, {test.bericht.fehler} failed", flush=True)
    if test.bericht.fehler:
        print(f"screenshots and the program's output: {args.ablage}", flush=True)
    return 1 if test.bericht.fehler else 0


def main():
    return fuehre_aus(__doc__.splitlines()[0], Test,
                      lambda t: [t.erster_dialog, t.gegen_computer, t.zwei_menschen, t.sprachen])


if __name__ == "__main__":
    sys.exit(main())
