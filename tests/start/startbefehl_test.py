#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the README's run command as a new user would, with and without a display.

    tests/start/startbefehl_test.py [--ablage DIR]

From the repository root (the test command calls it after building): without
a display the command must end at once with a clear line and a non-zero exit
code; on an X server of our own (Xvfb) it must show the main window "Wu-Pe"
with its first settings dialog, and end with exit code 0 when the dialog's
"Spiel beenden" is clicked.
"""

import argparse
import os
import subprocess
import sys
import time
from pathlib import Path

WURZEL = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(WURZEL / "tests" / "e2e"))

from xanzeige import EigeneAnzeige, Neustarts, x_aufruf, x_suche  # noqa: E402

BEFEHL = ["bash", "tools/setup.sh", "run"]
EINSTELLUNGEN = "^Einstellungen Wu-Pe"
SPIEL_BEENDEN = (340, 212)  # in the settings dialog


def warte(bedingung, frist, pause=0.2):
    ende = time.monotonic() + frist
    while not bedingung():
        if time.monotonic() > ende:
            return False
        time.sleep(pause)
    return True


def fenster(muster):
    """Visible windows whose name matches, as (id, x, y)."""
    liste = []
    for kennung in x_suche(["--onlyvisible", "--name", muster]):
        werte = dict(
            z.split("=", 1)
            for z in x_aufruf(["xdotool", "getwindowgeometry", "--shell", kennung]).stdout.decode().split()
            if "=" in z
        )
        if "X" in werte:
            liste.append((kennung, int(werte["X"]), int(werte["Y"])))
    return liste


class Pruefung:
    def __init__(self, ablage):
        self.ablage, self.fehler = ablage, 0

    def pruefe(self, was, erwartet, gesehen, gut):
        print(f"{'ok  ' if gut else 'FAIL'} {was}: expected {erwartet}; saw {gesehen}", flush=True)
        if not gut:
            self.fehler += 1
            if os.environ.get("DISPLAY"):
                bild = self.ablage / f"fehler-{self.fehler}.png"
                x_aufruf(["import", "-window", "root", str(bild)])
                print(f"     screenshot: {bild}", flush=True)
        return gut


def ohne_anzeige(pruefung):
    umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    beginn = time.monotonic()
    try:
        lauf = subprocess.run(BEFEHL, cwd=WURZEL, env=umgebung, capture_output=True, text=True, timeout=600)
    except subprocess.TimeoutExpired:
        pruefung.pruefe("run command without a display", "an end within 600 s", "still running", False)
        return
    dauer = time.monotonic() - beginn
    zeilen = [z for z in lauf.stderr.splitlines() if "desktop session" in z]
    pruefung.pruefe("without a display: exit code", "not 0", lauf.returncode, lauf.returncode != 0)
    pruefung.pruefe("without a display: the reason", "one line naming the desktop session", zeilen, len(zeilen) == 1)
    print(f"     ({dauer:.1f} s including the build check)", flush=True)


def mit_anzeige(pruefung):
    log = open(pruefung.ablage / "startbefehl.log", "w+b")
    neustarts = Neustarts("the run command")
    while True:
        log.seek(0)
        log.truncate()
        lauf = subprocess.Popen(BEFEHL, cwd=WURZEL, stdout=log, stderr=subprocess.STDOUT)
        # The build is done by the test command before, so the window follows within seconds.
        gesehen = warte(lambda: fenster("^Wu-Pe$") or lauf.poll() is not None, 300)
        if lauf.poll() is not None and not fenster("^Wu-Pe$"):
            log.seek(0)
            if neustarts.noch_einmal(log.read()):
                continue
        break
    try:
        haupt = fenster("^Wu-Pe$")
        zustand = "no window" if not gesehen else f"window at {haupt[0][1:]}" if haupt else "the command ended"
        if not pruefung.pruefe("with a display: main window", "a window 'Wu-Pe'", zustand, bool(haupt)):
            return
        dialog = []
        warte(lambda: dialog.extend(fenster(EINSTELLUNGEN)) or dialog, 30)
        if not pruefung.pruefe("first settings dialog", "open", "open" if dialog else "not open", bool(dialog)):
            return
        _, x, y = dialog[0]
        x_aufruf(["xdotool", "mousemove", str(x + SPIEL_BEENDEN[0]), str(y + SPIEL_BEENDEN[1])])
        x_aufruf(["xdotool", "click", "1"])
        try:
            rc = lauf.wait(20)
        except subprocess.TimeoutExpired:
            rc = "still running"
        pruefung.pruefe('"Spiel beenden" ends the game', "exit code 0", rc, rc == 0)
    finally:
        if lauf.poll() is None:
            lauf.kill()
            lauf.wait()
        if pruefung.fehler:
            log.seek(0)
            print(log.read().decode(errors="replace")[-3000:], flush=True)
        log.close()


def main():
    argumente = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumente.add_argument("--ablage", type=Path, default=WURZEL / "build" / "startbefehl")
    args = argumente.parse_args()
    args.ablage.mkdir(parents=True, exist_ok=True)
    pruefung = Pruefung(args.ablage)
    ohne_anzeige(pruefung)
    anzeige = EigeneAnzeige()
    try:
        mit_anzeige(pruefung)
    finally:
        anzeige.beende()
    if pruefung.fehler:
        print(f"the run command failed; its output and screenshots: {args.ablage}", flush=True)
    return 1 if pruefung.fehler else 0


if __name__ == "__main__":
    sys.exit(main())
