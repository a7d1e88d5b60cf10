#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the real program in each interface language, for the metainfo and the web page.

    python3 tools/bildschirmfotos.py [BUILD] [TARGET]     (defaults: build, build/bildschirmfotos)

Per language the program starts in a copy of BUILD/run with that language
chosen in its sprache.ini, on a virtual display of its own, with a fresh HOME
so that nothing of the developer's settings shows. Two pictures per language:
the settings dialog over the board as the game starts
(`einstellungen-<code>.png`) and the board after "OK" (`hauptfenster-<code>.png`).
The metainfo names them as https://wupe.example.org/bilder/<file>.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from xanzeige import x_aufruf, x_suche  # noqa: E402

# Value of "Aktuell" in sprache.ini and the code in the picture's name, in menu order.
SPRACHEN = [
    ("Deutsch", "de"),
    ("Englisch", "en"),
    ("Franzoesisch", "fr"),
    ("Italienisch", "it"),
    ("Spanisch", "es"),
    ("Portugiesisch", "pt"),
]


def waehle_sprache(ini, sprache):
    """Sets "Aktuell" in the Windows-1252 language file, leaving every other byte as it is."""
    text = ini.read_bytes().decode("cp1252")
    zeilen = [f"Aktuell={sprache}" if z.startswith("Aktuell=") else z for z in text.split("\r\n" if "\r\n" in text else "\n")]
    ini.write_bytes(("\r\n" if "\r\n" in text else "\n").join(zeilen).encode("cp1252"))


def starte_anzeige():
    """An Xvfb of its own; returns (process, display name)."""
    lesen, schreiben = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(schreiben,),
        stderr=subprocess.DEVNULL,
    )
    os.close(schreiben)
    with os.fdopen(lesen) as datei:
        nummer = datei.readline().strip()
    if not nummer:
        raise SystemExit("Xvfb did not start")
    return xvfb, f":{nummer}"


def fenster(umgebung):
    """The largest visible window named Wu-Pe, as (id, x, y, width, height)."""
    gross = None
    for kennung in x_suche(["--onlyvisible", "--name", "^Wu-Pe$"]):
        ausgabe = x_aufruf(["xdotool", "getwindowgeometry", "--shell", kennung]).stdout.decode()
        werte = dict(z.split("=", 1) for z in ausgabe.split() if "=" in z)
        if "WIDTH" in werte:
            f = (kennung, int(werte["X"]), int(werte["Y"]), int(werte["WIDTH"]), int(werte["HEIGHT"]))
            if gross is None or f[3] * f[4] > gross[3] * gross[4]:
                gross = f
    return gross


def foto(haupt, ziel):
    _, x, y, b, h = haupt
    ergebnis = x_aufruf(["import", "-window", "root", "-crop", f"{b}x{h}+{x}+{y}", "+repage", str(ziel)])
    if ergebnis.returncode != 0:
        raise SystemExit(f"import failed: {ergebnis.stderr.decode(errors='replace')}")
    print(ziel)


def fotografiere(build, ziel, sprache, code):
    with tempfile.TemporaryDirectory(prefix="wupe-fotos-") as tmp:
        ordner = Path(tmp) / "run"
        shutil.copytree(build / "run", ordner)
        waehle_sprache(ordner / "sprache.ini", sprache)
        xvfb, anzeige = starte_anzeige()
        umgebung = dict(
            os.environ, DISPLAY=anzeige, HOME=tmp, XDG_CONFIG_HOME=f"{tmp}/config",
            XDG_CACHE_HOME=f"{tmp}/cache", XDG_DATA_HOME=f"{tmp}/data", SDL_AUDIODRIVER="dummy",
        )
        umgebung.pop("WAYLAND_DISPLAY", None)
        alt = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = anzeige
        programm = subprocess.Popen([str(build / "src" / "app" / "wupe")], cwd=ordner, env=umgebung,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            ende = time.monotonic() + 20
            haupt = None
            while haupt is None and time.monotonic() < ende:
                time.sleep(0.3)
                haupt = fenster(umgebung)
            if haupt is None:
                raise SystemExit(f"{code}: no window appeared")
            time.sleep(1.5)  # the settings dialog opens once the window shows
            foto(haupt, ziel / f"einstellungen-{code}.png")
            x_aufruf(["xdotool", "key", "Return"])
            time.sleep(1.0)
            foto(fenster(umgebung) or haupt, ziel / f"hauptfenster-{code}.png")
        finally:
            programm.kill()
            programm.wait()
            xvfb.terminate()
            xvfb.wait()
            if alt is None:
                os.environ.pop("DISPLAY", None)
            else:
                os.environ["DISPLAY"] = alt


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    ziel = Path(sys.argv[2] if len(sys.argv) > 2 else build / "bildschirmfotos").resolve()
    ziel.mkdir(parents=True, exist_ok=True)
    for sprache, code in SPRACHEN:
        fotografiere(build, ziel, sprache, code)


if __name__ == "__main__":
    main()
