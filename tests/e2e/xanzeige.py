# SPDX-License-Identifier: GPL-3.0-or-later
"""X clients and program starts on a virtual display that may refuse a connection.

An X server under load (or one that xvfb-run handed over a moment too early)
now and then refuses a client. That says nothing about the program under
test, so a refused connection is tried again, at most twice, and said so;
every other failure comes back at once, unchanged.
"""

import os
import subprocess
import sys
import time

# What the clients print when the server refuses them: Qt's xcb plugin,
# xdotool, ImageMagick and the Xlib tools.
ABGELEHNT = (
    "could not connect to display",
    "can't open display",
    "cannot open display",
    "unable to open display",
    "unable to open x server",
)
WIEDERHOLUNGEN = 2
PAUSE = 0.3


def abgelehnt(ausgabe):
    """True when a client's output says the X server refused the connection."""
    if isinstance(ausgabe, bytes):
        ausgabe = ausgabe.decode(errors="replace")
    ausgabe = ausgabe.lower()
    return any(text in ausgabe for text in ABGELEHNT)


def x_aufruf(argumente, eingabe=None, frist=20):
    """Runs an X client to its end; a refused connection is retried after a short pause."""
    for versuch in range(WIEDERHOLUNGEN + 1):
        ergebnis = subprocess.run(argumente, input=eingabe, capture_output=True, timeout=frist)
        if ergebnis.returncode == 0 or versuch == WIEDERHOLUNGEN or not abgelehnt(ergebnis.stderr):
            return ergebnis
        print(f"     (the X server refused {argumente[0]}: trying again)", flush=True)
        time.sleep(PAUSE)
    return ergebnis


def x_suche(argumente):
    """Window ids from `xdotool search ...`; [] only for a search that really found nothing.

    A window that vanishes while xdotool walks the tree makes it fail with an
    X error; that is a question of timing, so the search is made again.
    """
    for _ in range(4):
        ergebnis = x_aufruf(["xdotool", "search", *argumente])
        if ergebnis.returncode == 0:
            return ergebnis.stdout.decode().split()
        if not ergebnis.stderr.strip():
            return []
        fehler = ergebnis.stderr.decode(errors="replace").strip().splitlines()[0]
        print(f"     (xdotool search failed: {fehler}: searching again)", flush=True)
        time.sleep(0.1)
    raise RuntimeError(f"xdotool search {' '.join(argumente)} keeps failing: {ergebnis.stderr.decode()}")


class Neustarts:
    """Counts restarts after refused connections, for one program's start-up."""

    def __init__(self, was):
        self.was, self.anzahl = was, 0

    def noch_einmal(self, ausgabe):
        """True when a program that ended during start-up should be started again."""
        if self.anzahl >= WIEDERHOLUNGEN or not abgelehnt(ausgabe):
            return False
        self.anzahl += 1
        print(f"     ({self.was} could not connect to the X server: start {self.anzahl + 1})", flush=True)
        time.sleep(PAUSE)
        return True


class EigeneAnzeige:
    """An Xvfb display of our own on a free number, set as DISPLAY once it accepts clients."""

    def __init__(self, groesse="1024x768x24"):
        lesen, schreiben = os.pipe()
        self.prozess = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", groesse, "-nolisten", "tcp"],
            pass_fds=[schreiben],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            nummer = f.readline().strip()
        if not nummer:
            sys.exit("Xvfb did not start")
        self.name = f":{nummer}"
        os.environ["DISPLAY"] = self.name
        ende = time.monotonic() + 15
        while x_aufruf(["xdotool", "getdisplaygeometry"]).returncode != 0:
            if time.monotonic() > ende:
                sys.exit(f"the X server on {self.name} does not answer")
            time.sleep(0.1)

    def beende(self):
        self.prozess.terminate()
        self.prozess.wait(10)
