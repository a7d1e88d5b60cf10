#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What keeping the tournament after every move costs the player, measured on the real program.

    tools/bench/zugsicherung.py BUILD [--zuege N] [--programm OTHER-WUPE]

Starts the built program on its own Xvfb display in a copy of BUILD/run on
the build's disk, begins a tournament between two humans and makes N moves
16-12, each taken back with Ctrl+Z (a move and a take-back both write
zuletzt.SAV). It prints, in milliseconds, the time from the click (or key)
to the changed board on screen for selections (no save), moves and
take-backs (each with a save), how many writes of zuletzt.SAV it saw, and
the CPU time per write of the writer thread and of the window's thread.
"""

import argparse
import ctypes
import os
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import messen  # noqa: E402
from messen import X, Programm, hauptfenster, im_client, threads, warte, xdo  # noqa: E402
from xanzeige import EigeneAnzeige  # noqa: E402

MENSCH = (18 + 20, 135 + 64)  # the settings dialog's "two humans", from the main window


def zelle(fenster, feld):
    zeile, spalte = divmod(feld - 1, 5)
    x, y = im_client(fenster, (10 + 50 + 66 * spalte + 28, 31 + 51 + 66 * zeile + 28))
    return x, y, (x - 25, y - 25, 50, 50)


def bis_anders(x11, bereich, vorher, beginn):
    if not warte(lambda: x11.roh(*bereich) != vorher, 2, 0.0005):
        return None
    return (time.perf_counter() - beginn) * 1000


def cpu_ns(pid):
    """CPU time of the window's thread and of the writer thread."""
    werte = {}
    for tid, (name, cpu, _) in threads(pid).items():
        if tid == pid:
            werte["window"] = cpu
        elif name == "wupe-sichern":
            werte["writer"] = cpu
    return werte


def strg_z(x11):
    """Ctrl+Z through XTest, without starting a process."""
    lib = x11.lib
    lib.XKeysymToKeycode.restype = ctypes.c_ubyte
    lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    taste = x11.xtst.XTestFakeKeyEvent
    taste.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    strg = lib.XKeysymToKeycode(x11.anzeige, 0xFFE3)  # Control_L
    z = lib.XKeysymToKeycode(x11.anzeige, ord("z"))
    for code, unten in ((strg, 1), (z, 1), (z, 0), (strg, 0)):
        taste(x11.anzeige, code, unten, 0)
    lib.XFlush(x11.anzeige)


def main():
    argumente = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumente.add_argument("build", type=Path)
    argumente.add_argument("--zuege", type=int, default=40)
    argumente.add_argument("--programm", type=Path, help="another build of the program, to compare")
    args = argumente.parse_args()
    exe = (args.programm or args.build / "src" / "app" / "wupe").resolve()
    ordner = Path(tempfile.mkdtemp(prefix="zugsicherung-", dir=args.build.resolve()))
    anzeige = EigeneAnzeige()
    p = None
    try:
        lauf = ordner / "run"
        shutil.copytree(args.build / "run", lauf)
        x11 = X(anzeige.name)
        p = Programm(str(exe), lauf, anzeige.name)
        if not p.warte_auf(lambda: bool(hauptfenster()), 30, 0.05):
            sys.exit("the program did not show its window")
        time.sleep(1.0)
        fenster = hauptfenster()
        messen.klick(fenster[0] + MENSCH[0], fenster[1] + MENSCH[1])
        messen.klick(fenster[0] + messen.UEBERNEHMEN[0], fenster[1] + messen.UEBERNEHMEN[1])
        time.sleep(1.0)
        x16, y16, b16 = zelle(fenster, 16)
        x12, y12, b12 = zelle(fenster, 12)
        datei = lauf / "zuletzt.SAV"
        xdo("mousemove", x12, y12)
        auswahl, zug, zurueck, gesehen = [], [], [], 0
        cpu_vorher = cpu_ns(p.prozess.pid)
        def inode():
            return datei.stat().st_ino if datei.exists() else None

        for _ in range(args.zuege):
            vorher_inode = inode()
            vorher = x11.roh(*b16)
            beginn = time.perf_counter()
            x11.klick(x16, y16)
            auswahl.append(bis_anders(x11, b16, vorher, beginn))
            time.sleep(0.05)
            vorher = x11.roh(*b12)
            beginn = time.perf_counter()
            x11.klick(x12, y12)
            zug.append(bis_anders(x11, b12, vorher, beginn))
            if warte(lambda: inode() != vorher_inode, 1, 0.001):
                gesehen += 1
            vorher_inode = inode()
            vorher = x11.roh(*b12)
            beginn = time.perf_counter()
            strg_z(x11)
            zurueck.append(bis_anders(x11, b12, vorher, beginn))
            if warte(lambda: inode() != vorher_inode, 1, 0.001):
                gesehen += 1
            time.sleep(0.05)
        cpu_nachher = cpu_ns(p.prozess.pid)
    finally:
        if p:
            p.beende()
        anzeige.beende()
        shutil.rmtree(ordner, ignore_errors=True)

    def zeile(was, werte):
        gut = [w for w in werte if w is not None]
        fehlt = len(werte) - len(gut)
        if not gut:
            return f"{was:<28} no change on screen"
        p95 = sorted(gut)[int(0.95 * (len(gut) - 1))]
        return (f"{was:<28} median {statistics.median(gut):6.2f}  95% {p95:6.2f}  max {max(gut):6.2f}  n {len(gut)}"
                + (f"  ({fehlt} unseen)" if fehlt else ""))

    schreiben = 2 * args.zuege
    print("click or key to the changed board on screen, ms:")
    print(zeile("selection (no save)", auswahl))
    print(zeile("move 16-12 (save)", zug))
    print(zeile("take-back Ctrl+Z (save)", zurueck))
    print(f"writes of zuletzt.SAV seen: {gesehen} of {schreiben}")
    for name in ("writer", "window"):
        ms = (cpu_nachher.get(name, 0) - cpu_vorher.get(name, 0)) / 1e6
        print(f"CPU of the {name} thread {ms:8.2f} ms in all, {ms / schreiben:6.3f} ms per move or take-back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
