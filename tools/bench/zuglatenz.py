#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Click to repaint of the player's move and the computer's answer, per playing strength.

    tools/bench/zuglatenz.py BUILD [--daten DIR] [--zuege N] [--stufen Anfaenger,Normal,Stark,Meister]

For each level (kept in wupe.ini) the program is started on its own Xvfb
display. Then, N times: player 1 selects the stone on 16 and moves it to 12;
the script reads the screen every half millisecond and takes the time from
the moving click to the repainted target cell, and to the computer's move
(the turn's colour bar of player 1 showing again); Ctrl+Z takes both moves
back. The program's resident memory is read after each answer, so the last
level's figures say whether it grows from move to move.
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import messen  # noqa: E402
from messen import X, EigeneAnzeige, Programm, hauptfenster, im_client, blauer_stein, warte, xdo  # noqa: E402

ZELLE12_MITTE = (10 + 50 + 66 + 28, 31 + 51 + 2 * 66 + 28)
FARBE1 = (5 + 3 + 4, 455 + 4 + 9)  # player 1's colour bar in the client area


def rss_mb(pid):
    status = dict(z.split(":", 1) for z in Path(f"/proc/{pid}/status").read_text().splitlines())
    return int(status["VmRSS"].split()[0]) / 1024


def p95(werte):
    return sorted(werte)[min(len(werte) - 1, int(len(werte) * 0.95))]


def stufe_messen(x11, exe, daten, anzeige, stufe, zuege):
    ordner = Path(tempfile.mkdtemp(prefix="wupe-zuglatenz-"))
    lauf = ordner / "run"
    shutil.copytree(daten, lauf)
    (lauf / "wupe.ini").write_text(f"[Wu-Pe]\nSpielstaerke={stufe}\n")
    p = Programm(exe, lauf, anzeige)
    try:
        if not p.warte_auf(lambda: bool(hauptfenster()), 30, 0.05):
            sys.exit("the main window did not appear")
        fenster = hauptfenster()
        mitte1 = im_client(fenster, messen.ZELLE1_MITTE)
        warte(lambda: blauer_stein(x11.pixel(*mitte1)), 30)
        time.sleep(1)
        messen.klick(fenster[0] + messen.UEBERNEHMEN[0], fenster[1] + messen.UEBERNEHMEN[1])
        time.sleep(1.5)
        m16, m12 = im_client(fenster, messen.ZELLE16_MITTE), im_client(fenster, ZELLE12_MITTE)
        zelle12 = (m12[0] - 33, m12[1] - 33, 66, 66)
        farbe = im_client(fenster, FARBE1)
        start = x11.roh(*zelle12)
        neu, antwort, speicher = [], [], []
        for _ in range(zuege):
            x11.klick(*m16)
            time.sleep(0.2)
            vorher, an = x11.roh(*zelle12), x11.pixel(*farbe)
            beginn = time.perf_counter()
            x11.klick(*m12)
            if not warte(lambda: x11.roh(*zelle12) != vorher, 3, 0.0005):
                print("note: the move did not show within 3 s", file=sys.stderr)
                continue
            neu.append((time.perf_counter() - beginn) * 1000)
            if warte(lambda: x11.pixel(*farbe) != an, 3, 0.0005) and warte(lambda: x11.pixel(*farbe) == an, 5, 0.0005):
                antwort.append((time.perf_counter() - beginn) * 1000)
            speicher.append(rss_mb(p.prozess.pid))
            time.sleep(0.2)
            xdo("key", "ctrl+z")
            if not warte(lambda: x11.roh(*zelle12) == start, 3, 0.005):
                sys.exit("Ctrl+Z did not restore the start position")
            time.sleep(0.2)
        return neu, antwort, speicher
    finally:
        p.beende()
        shutil.rmtree(ordner, ignore_errors=True)


def main():
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("build", type=Path)
    a.add_argument("--daten", type=Path)
    a.add_argument("--zuege", type=int, default=20)
    a.add_argument("--stufen", default="Anfaenger,Normal,Stark,Meister")
    args = a.parse_args()
    exe = args.build / "src" / "app" / "wupe"
    daten = (args.daten or args.build / "run").resolve()
    anzeige = EigeneAnzeige()
    try:
        x11 = X(anzeige.name)
        os.environ["DISPLAY"] = anzeige.name
        last = os.getloadavg()
        print(f"load average before: {last[0]:.2f} {last[1]:.2f} {last[2]:.2f}; {args.zuege} moves per level\n")
        print("| level | click → repainted move: median | p95 | worst | click → computer's move: median | min–max |"
              " RSS first → last answer |")
        print("|---|---:|---:|---:|---:|---:|---:|")
        for stufe in args.stufen.split(","):
            neu, antwort, speicher = stufe_messen(x11, exe.resolve(), daten, anzeige.name, stufe, args.zuege)
            print(
                f"| {stufe} | {statistics.median(neu):.1f} ms | {p95(neu):.1f} ms | {max(neu):.1f} ms | "
                f"{statistics.median(antwort):.0f} ms | {min(antwort):.0f}–{max(antwort):.0f} ms | "
                f"{speicher[0]:.1f} → {speicher[-1]:.1f} MB ({len(speicher)} answers) |",
                flush=True,
            )
        last = os.getloadavg()
        print(f"\nload average after: {last[0]:.2f} {last[1]:.2f} {last[2]:.2f}")
    finally:
        anzeige.beende()


if __name__ == "__main__":
    main()
