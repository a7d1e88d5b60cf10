#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the real program in each interface language, for the metainfo and the web page.

    python3 tools/bildschirmfotos.py [BUILD] [TARGET] [CODES]
        (defaults: build, build/bildschirmfotos, all languages; CODES like "de,fr")

Per language the program starts in a copy of BUILD/run with that language
chosen in its sprache.ini, on a virtual display of its own, with a fresh HOME
so that nothing of the developer's settings shows. Two pictures per language:
the settings dialog over the board as the game starts
(`einstellungen-<code>.png`) and the board after "OK" (`hauptfenster-<code>.png`).
The metainfo names them as https://wupe.example.org/bilder/<file>.

Three more per language show the other dialogs over the main window, for a
look at every text: the error box of a start with a file that holds no
tournament (`ladefehler-<code>.png`), the rule dialog opened from the
settings (`regeln-<code>.png`) and the victory dialog after the winning move
of a saved tournament (`sieg-<code>.png`).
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
from desktop_test import turnierdatei  # noqa: E402
from programm_test import CLIENT_HOEHE, SPIELFELD, stein_ecke  # noqa: E402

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


def warte_auf(probe, frist=20):
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        time.sleep(0.3)
        if (ergebnis := probe()) is not None:
            return ergebnis
    return None


def geometrie(kennung):
    ausgabe = x_aufruf(["xdotool", "getwindowgeometry", "--shell", kennung]).stdout.decode()
    werte = dict(z.split("=", 1) for z in ausgabe.split() if "=" in z)
    return int(werte["X"]), int(werte["Y"]), int(werte["WIDTH"]), int(werte["HEIGHT"])


def klick(x, y):
    x_aufruf(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])


def mit_programm(build, sprache, argumente, ablauf):
    """Runs the program in a fresh copy of BUILD/run on a display of its own and calls ablauf(ordner)."""
    with tempfile.TemporaryDirectory(prefix="wupe-fotos-") as tmp:
        ordner = Path(tmp) / "run"
        shutil.copytree(build / "run", ordner)
        waehle_sprache(ordner / "sprache.ini", sprache)
        turnierdatei(ordner / "sieg.SAV", "11111/....1/.1.../2.2.2/2222.", name1=b"Anna", punkte=(2, 1))
        (ordner / "kaputt.SAV").write_bytes(b"x" * 168)
        xvfb, anzeige = starte_anzeige()
        umgebung = dict(
            os.environ, DISPLAY=anzeige, HOME=tmp, XDG_CONFIG_HOME=f"{tmp}/config",
            XDG_CACHE_HOME=f"{tmp}/cache", XDG_DATA_HOME=f"{tmp}/data", SDL_AUDIODRIVER="dummy",
        )
        umgebung.pop("WAYLAND_DISPLAY", None)
        alt = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = anzeige
        programm = subprocess.Popen([str(build / "src" / "app" / "wupe"), *argumente], cwd=ordner,
                                    env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            ablauf(umgebung)
        finally:
            programm.kill()
            programm.wait()
            xvfb.terminate()
            xvfb.wait()
            if alt is None:
                os.environ.pop("DISPLAY", None)
            else:
                os.environ["DISPLAY"] = alt


def fotografiere_dialoge(build, ziel, sprache, code):
    def ladefehler_und_regeln(umgebung):
        # The error box comes before the settings dialog; the main window is
        # the largest window, the box a small one over it.
        haupt = warte_auf(lambda: fenster(umgebung))
        if haupt is None:
            raise SystemExit(f"{code}: no window appeared")
        time.sleep(1.5)
        foto(fenster(umgebung) or haupt, ziel / f"ladefehler-{code}.png")
        x_aufruf(["xdotool", "key", "Return"])
        time.sleep(1.5)
        # The settings dialog sits 18, 135 from the main window; the third
        # rule set ("Auswahl") is its radio button at 23, 170.
        _, hx, hy, _, _ = haupt
        klick(hx + 18 + 23, hy + 135 + 170)
        time.sleep(1.5)
        foto(haupt, ziel / f"regeln-{code}.png")

    def sieg(umgebung):
        haupt = warte_auf(lambda: fenster(umgebung))
        if haupt is None:
            raise SystemExit(f"{code}: no window appeared")
        time.sleep(1.5)
        _, hx, hy, _, hh = haupt

        def mitte(feld):
            x, y = stein_ecke(feld)
            return hx + SPIELFELD[0] + x + 28, hy + hh - CLIENT_HOEHE + SPIELFELD[1] + y + 28

        klick(*mitte(12))
        time.sleep(0.5)
        klick(*mitte(6))
        time.sleep(2.0)
        foto(haupt, ziel / f"sieg-{code}.png")

    mit_programm(build, sprache, ["kaputt.SAV"], ladefehler_und_regeln)
    mit_programm(build, sprache, ["sieg.SAV"], sieg)


def fotografiere(build, ziel, sprache, code):
    def start(umgebung):
        haupt = warte_auf(lambda: fenster(umgebung))
        if haupt is None:
            raise SystemExit(f"{code}: no window appeared")
        time.sleep(1.5)  # the settings dialog opens once the window shows
        foto(haupt, ziel / f"einstellungen-{code}.png")
        x_aufruf(["xdotool", "key", "Return"])
        time.sleep(1.0)
        foto(fenster(umgebung) or haupt, ziel / f"hauptfenster-{code}.png")

    mit_programm(build, sprache, [], start)


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    ziel = Path(sys.argv[2] if len(sys.argv) > 2 else build / "bildschirmfotos").resolve()
    ziel.mkdir(parents=True, exist_ok=True)
    codes = sys.argv[3].split(",") if len(sys.argv) > 3 else [c for _, c in SPRACHEN]
    for sprache, code in SPRACHEN:
        if code in codes:
            fotografiere(build, ziel, sprache, code)
            fotografiere_dialoge(build, ziel, sprache, code)


if __name__ == "__main__":
    main()
