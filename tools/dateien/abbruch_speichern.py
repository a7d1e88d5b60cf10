#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills saves at random moments and checks what they leave.

A helper saves the tournament file and the language file in a loop; it is
killed with SIGKILL after a random few milliseconds, again and again. After
every kill each file must hold one of its two complete contents. A killed
save may leave its temporary file for a moment; the next save in the folder
removes it, so after the last save none is left.

    tools/dateien/abbruch_speichern.py build/tools/dateien/dauerspeichern [KILLS]
"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

KENNUNG = b"\x05WU-PE"


def sprache(aktuell):
    return f"[Sprache]\r\nVorhanden=111111\r\nAktuell={aktuell}\r\n\r\n[Hilfedatei]\r\nDCaption=DWupe.hlp\r\n".encode()


def reste(ordner):
    return sorted(p.name for p in ordner.iterdir() if ".wupe-tmp-" in p.name)


def main():
    helfer = Path(sys.argv[1]).resolve()
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    ordner = Path(tempfile.mkdtemp(prefix="wupe-abbruch-"))
    (ordner / "sprache.ini").write_bytes(sprache("Deutsch"))
    gueltig_ini = {sprache("Deutsch"), sprache("Englisch")}
    zufall = random.Random(1)
    fehler, nach_kill, hoechstens, tsav_alt, tsav_neu = 0, 0, 0, 0, 0
    vorher_tsav = None
    for n in range(kills):
        p = subprocess.Popen([str(helfer), str(ordner)], stdout=subprocess.PIPE)
        p.stdout.readline()  # saving has begun
        time.sleep(zufall.uniform(0, 0.02))
        p.send_signal(signal.SIGKILL)
        p.wait()
        p.stdout.close()
        t = ordner / "t.SAV"
        if t.exists():
            inhalt = t.read_bytes()
            if len(inhalt) != 168 or not inhalt.startswith(KENNUNG):
                fehler += 1
                print(f"kill {n}: t.SAV holds {len(inhalt)} bytes", flush=True)
            tsav_neu += inhalt != vorher_tsav
            tsav_alt += inhalt == vorher_tsav
            vorher_tsav = inhalt
        if (ordner / "sprache.ini").read_bytes() not in gueltig_ini:
            fehler += 1
            print(f"kill {n}: sprache.ini damaged", flush=True)
        rest = reste(ordner)
        nach_kill += bool(rest)
        hoechstens = max(hoechstens, len(rest))
    # One complete save clears what the last kill may have left.
    subprocess.run([str(helfer), str(ordner), "1"], check=True, stdout=subprocess.DEVNULL)
    am_ende = reste(ordner)
    print(f"{kills} kills, {fehler} damaged files, t.SAV changed {tsav_neu} times and stayed {tsav_alt} times; "
          f"a temporary file was there after {nach_kill} kills (at most {hoechstens} at once), "
          f"{len(am_ende)} left at the end", flush=True)
    for p in ordner.iterdir():
        p.unlink()
    ordner.rmdir()
    return 1 if fehler or am_ende else 0


if __name__ == "__main__":
    sys.exit(main())
