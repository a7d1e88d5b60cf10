#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the program's figures and prints them in one table.

    tools/bench/messen.py BUILD [--daten DIR] [--starts N] [--leerlauf SECONDS]
                                [--laeufe N] [--klicks N] [--nur-vergleich]
                                [--effekte N] [--vorher DIR] [--mit-datei]

BUILD is a Release or RelWithDebInfo build folder in which the program and
the benchmark programs are already built (nothing is built here). The script
runs the Google Benchmark programs with a filter and a short minimum time,
then starts the program several times on its own Xvfb display and measures,
from outside the process: the time from the start to the first painted
board, the resident memory after start-up, and the CPU time and the wake-ups
of every thread over idle periods: no sound playing, after a sound effect,
with the music on, and after the music has been switched off again.

First of all it starts, in interleaved rounds (--laeufe), the program with a
warm art cache, the program with an empty one (a first start) and the floor
(tools/boden: an empty Qt window with one menu), and prints one table: CPU
of the process to the first mapped window, CPU of the whole process tree
(children included, from wait4) up to its end 2 s after the start, wall
time, memory, libraries, threads and idle cost, each with the median of the
per-round ratios to the floor and their spread. Last, the click latency: a
click on a stone until the repainted board is on screen, --klicks times, and
the first effect: a click on a stone until the first audible buffer that
SDL's disk driver writes. With --mit-datei the program is also started with a
tournament file, which it loads in place of the settings dialog it otherwise
shows at start: the difference is what that dialog costs. With --vorher, another build's program takes part
in the same rounds (warm and cold) and in the first effects, for a before
and after on one run.

Everything runs on a session bus of its own (dbus-run-session), so that the
caller's desktop services neither help nor slow the programs.

Needs Xvfb, xdotool, libX11 and libXtst (through ctypes, for fast pixel reads
and clicks without starting a process for each).
"""

import argparse
import ctypes
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
from desktop_test import turnierdatei  # noqa: E402
from xanzeige import EigeneAnzeige, Neustarts, x_aufruf, x_suche  # noqa: E402

import startvergleich  # noqa: E402

CLIENT_HOEHE = 484
ZELLE1_MITTE = (10 + 50 + 28, 31 + 51 + 28)  # cell 1's stone centre in the client area
ZELLE16_MITTE = (10 + 50 + 28, 31 + 51 + 3 * 66 + 28)
UEBERNEHMEN = (18 + 66, 135 + 212)  # the settings dialog's OK button, from the main window
NACHLAUF = 5  # seconds to wait after a sound: longer than the grace time before the device closes


class X:
    """Pixel reads straight from the X server: about a millisecond each."""

    def __init__(self, anzeige):
        lib = startvergleich.xlib()
        lib.XGetImage.restype = ctypes.c_void_p
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2
        lib.XGetImage.argtypes += [ctypes.c_ulong, ctypes.c_int]
        lib.XGetPixel.restype = ctypes.c_ulong
        lib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.lib = lib
        self.anzeige = startvergleich.oeffne(lib, anzeige)
        self.wurzel = lib.XDefaultRootWindow(self.anzeige)
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes.append(ctypes.c_ulong)
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    def roh(self, x, y, b, h):
        """The raw bytes of a rectangle, for comparing two moments."""
        bild = self.lib.XGetImage(self.anzeige, self.wurzel, x, y, b, h, 0xFFFFFFFF, 2)
        if not bild:
            return b""
        # XImage: width, height, xoffset, format (ints), data (pointer), ..., bytes_per_line at 44.
        daten = ctypes.c_void_p.from_address(bild + 16).value
        zeile = ctypes.c_int.from_address(bild + 44).value
        inhalt = ctypes.string_at(daten, zeile * h)
        self.lib.XDestroyImage(bild)
        return inhalt

    def klick(self, x, y):
        """Moves the pointer and clicks through XTest, as xdotool does, without a process."""
        self.xtst.XTestFakeMotionEvent(self.anzeige, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.anzeige, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.anzeige, 1, 0, 0)
        self.lib.XFlush(self.anzeige)

    def bereich(self, x, y, b, h):
        """The pixels of a rectangle as rows of (r, g, b)."""
        bild = self.lib.XGetImage(self.anzeige, self.wurzel, x, y, b, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not bild:
            return [[(0, 0, 0)] * b for _ in range(h)]
        zeilen = []
        for yy in range(h):
            zeile = []
            for xx in range(b):
                p = self.lib.XGetPixel(bild, xx, yy)
                zeile.append(((p >> 16) & 255, (p >> 8) & 255, p & 255))
            zeilen.append(zeile)
        self.lib.XDestroyImage(bild)
        return zeilen

    def pixel(self, x, y):
        return self.bereich(x, y, 1, 1)[0][0]


def blauer_stein(rgb):
    r, g, b = rgb
    return b > 150 and b - r > 30


def klicklatenz(x11, mitte, anzahl):
    """Milliseconds from each click on a stone to the changed picture around it on screen.

    Clicks alternate between selecting the stone and dropping it again; the
    screen is read every half millisecond until the cell looks different."""
    x, y = mitte
    zelle = (x - 33, y - 33, 66, 66)
    zeiten = []
    for _ in range(anzahl):
        vorher = x11.roh(*zelle)
        beginn = time.perf_counter()
        x11.klick(x, y)
        if not warte(lambda: x11.roh(*zelle) != vorher, 2, 0.0005):
            print("note: a click changed nothing on screen within 2 s", file=sys.stderr)
            continue
        zeiten.append((time.perf_counter() - beginn) * 1000)
        time.sleep(0.1)
    return zeiten


def erster_effekt(exe, lauf, anzeige, x11, fenster, ordner):
    """Milliseconds from a click on a stone (the first effect after the start)
    to the first audible bytes that SDL's disk driver writes; None if none came."""
    datei = ordner / "effekt.raw"
    datei.unlink(missing_ok=True)
    umgebung = dict(os.environ, DISPLAY=anzeige, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(datei))
    p = subprocess.Popen([str(exe)], cwd=lauf, env=umgebung, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    try:
        if not warte(lambda: blauer_stein(x11.pixel(*im_client(fenster, ZELLE1_MITTE))), 30, 0.01):
            return None
        time.sleep(1)
        klick(fenster[0] + UEBERNEHMEN[0], fenster[1] + UEBERNEHMEN[1])
        time.sleep(2)
        gelesen = [0]

        def hoerbar():
            try:
                with open(datei, "rb") as f:
                    f.seek(gelesen[0])
                    neu = f.read()
            except FileNotFoundError:
                return False
            gelesen[0] += len(neu)
            return any(neu)

        beginn = time.perf_counter()
        x11.klick(*im_client(fenster, ZELLE16_MITTE))
        if not warte(hoerbar, 5, 0.0005):
            return None
        return (time.perf_counter() - beginn) * 1000
    finally:
        startvergleich.beende(p)


def xdo(*argumente):
    return x_aufruf(["xdotool", *map(str, argumente)]).stdout.decode()


def hauptfenster():
    """(x, y, width, height) of the largest visible window named Wu-Pe, or None."""
    beste = None
    for kennung in x_suche(["--onlyvisible", "--name", "^Wu-Pe$"]):
        werte = dict(z.split("=", 1) for z in xdo("getwindowgeometry", "--shell", kennung).split() if "=" in z)
        if "WIDTH" in werte:
            g = tuple(int(werte[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
            if not beste or g[2] * g[3] > beste[2] * beste[3]:
                beste = g
    return beste


def im_client(fenster, punkt):
    """Screen coordinates of a point in the main window's client area."""
    fx, fy, _, fh = fenster
    return fx + punkt[0], fy + fh - CLIENT_HOEHE + punkt[1]


def warte(bedingung, frist, pause=0.002):
    ende = time.perf_counter() + frist
    while time.perf_counter() < ende:
        if bedingung():
            return True
        time.sleep(pause)
    return False


# Threads: CPU time in ns and switches, from /proc.


def threads(pid):
    """{tid: (name, cpu ns, context switches)} of a process's live threads."""
    ergebnis = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            name = (task / "comm").read_text().strip()
            schedstat = (task / "schedstat").read_text().split()
            status = dict(z.split(":", 1) for z in (task / "status").read_text().splitlines() if ":" in z)
        except (FileNotFoundError, ProcessLookupError):
            continue
        wechsel = int(status["voluntary_ctxt_switches"]) + int(status["nonvoluntary_ctxt_switches"])
        ergebnis[int(task.name)] = (name, int(schedstat[0]), wechsel)
    return ergebnis


def prozess_cpu_ns(pid):
    """utime + stime of the whole process, dead threads included."""
    felder = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(felder[11]) + int(felder[12])) * 1_000_000_000 // os.sysconf("SC_CLK_TCK")


def leerlauf(pid, sekunden):
    """CPU ms of the process, wake-ups, and per-thread detail over an idle period."""
    vorher, cpu_vorher = threads(pid), prozess_cpu_ns(pid)
    time.sleep(sekunden)
    nachher, cpu_nachher = threads(pid), prozess_cpu_ns(pid)
    einzeln = []
    for tid, (name, cpu, wechsel) in sorted(nachher.items()):
        _, cpu0, wechsel0 = vorher.get(tid, (name, 0, 0))
        einzeln.append((name, tid, (cpu - cpu0) / 1e6, wechsel - wechsel0))
    cpu_threads = sum(e[2] for e in einzeln)
    return {
        "cpu_ms": max(cpu_threads, (cpu_nachher - cpu_vorher) / 1e6),
        "wecker": sum(e[3] for e in einzeln),
        "threads": einzeln,
        "verschwunden": sorted(set(vorher) - set(nachher)),
    }


def benchmarks(build, min_zeit):
    """Runs the benchmark programs; returns {name: (real time in ns, items per second)}."""
    aufrufe = [
        ("bench_zeichnen", "BM_SpielfeldPaint"),
        ("bench_computer", "BM_WaehleComputerZug"),
        ("bench_zugregeln", "ZugMoeglichAlleFelder"),
    ]
    werte = {}
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for programm, filter_ in aufrufe:
        pfad = build / "bench" / programm
        if not pfad.exists():
            print(f"note: {pfad} is not built; its figures are missing", file=sys.stderr)
            continue
        aus = subprocess.run(
            [pfad, f"--benchmark_filter={filter_}", f"--benchmark_min_time={min_zeit}", "--benchmark_format=json"],
            capture_output=True,
            text=True,
            env=umgebung,
            timeout=300,
        )
        if aus.returncode != 0:
            print(f"note: {programm} failed: {aus.stderr.strip()[-300:]}", file=sys.stderr)
            continue
        faktor = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
        for b in json.loads(aus.stdout)["benchmarks"]:
            werte[b["name"]] = (b["real_time"] * faktor[b["time_unit"]], b.get("items_per_second"))
    return werte


class Programm:
    def __init__(self, exe, ordner, anzeige):
        self.exe, self.ordner, self.anzeige = exe, ordner, anzeige
        self.neustarts = Neustarts("the program")
        self._starte()

    def _starte(self):
        umgebung = dict(os.environ, DISPLAY=self.anzeige, SDL_AUDIODRIVER="dummy")
        self.ausgabe = tempfile.TemporaryFile()
        self.start = time.perf_counter()
        self.prozess = subprocess.Popen(
            [self.exe], cwd=self.ordner, env=umgebung, stdout=subprocess.DEVNULL, stderr=self.ausgabe
        )

    def warte_auf(self, bedingung, frist, pause):
        """Waits for a state of the started program; a start the X server refused is made again."""
        while True:
            if warte(lambda: bedingung() or self.prozess.poll() is not None, frist, pause) and bedingung():
                return True
            if self.prozess.poll() is None:
                return False
            self.ausgabe.seek(0)
            if not self.neustarts.noch_einmal(self.ausgabe.read()):
                return False
            self._starte()

    def beende(self):
        startvergleich.beende(self.prozess)


def klick(x, y):
    xdo("mousemove", x, y)
    xdo("click", 1)


def menuetitel(x11, fenster):
    """Centres of the menu bar's titles, found by their ink."""
    fx, fy, fb, fh = fenster
    hoehe = fh - CLIENT_HOEHE
    zeilen = x11.bereich(fx, fy, fb, hoehe)
    grund = zeilen[2][fb - 3]
    tinte = [[sum(abs(a - b) for a, b in zip(p, grund)) > 150 for p in z] for z in zeilen[2:-2]]
    spalten = [x for x in range(fb) if any(z[x] for z in tinte)]
    titel = []
    for x in spalten:
        if titel and x - titel[-1][1] <= 6:
            titel[-1][1] = x
        else:
            titel.append([x, x])
    return [(fx + (a + e) // 2, fy + hoehe // 2) for a, e in titel]


def musik_umschalten(x11, fenster):
    """Options menu by a click, then the item's mnemonic "o" of "S&ound an"."""
    titel = menuetitel(x11, fenster)
    klick(*titel[1])
    time.sleep(0.5)
    xdo("key", "o")


def drucke_vergleich(vergleich, latenz, args, last_vorher, last_nachher):
    print(f"Program with a warm and a cold art cache and the floor, {args.laeufe} interleaved rounds")
    print("(median, min–max; ratios: median of the per-round ratios, min–max);")
    print(f"idle over {args.leerlauf:g} s in the last round (the program shows its settings dialog):\n")
    print(startvergleich.tabelle(vergleich, [n for n in vergleich if n != "floor"], "floor"))
    print()
    if latenz:
        # One slow click in a busy machine's scheduler says little; the 95th
        # percentile shows whether slow repaints are the rule.
        neunzigfuenf = sorted(latenz)[min(len(latenz) - 1, int(len(latenz) * 0.95))]
        print(
            f"click on a stone → repainted cell on screen, {len(latenz)} clicks: "
            f"median {statistics.median(latenz):.1f} ms, 95th percentile {neunzigfuenf:.1f} ms, "
            f"worst {max(latenz):.1f} ms"
        )
    print(
        f"load average (1/5/15 min) before: {' / '.join(f'{v:.1f}' for v in last_vorher)}, "
        f"after: {' / '.join(f'{v:.1f}' for v in last_nachher)}; {os.cpu_count()} cores\n"
    )


def main():
    argumente = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumente.add_argument("build", type=Path)
    argumente.add_argument("--daten", type=Path, help="data files (default BUILD/run)")
    argumente.add_argument("--starts", type=int, default=5, help="timed starts (default 5)")
    argumente.add_argument("--leerlauf", type=float, default=10, help="seconds per idle period (default 10)")
    argumente.add_argument("--min-zeit", default="0.2", help="benchmark minimum time in seconds")
    argumente.add_argument("--laeufe", type=int, default=9, help="starts of program and floor each (default 9)")
    argumente.add_argument("--klicks", type=int, default=50, help="clicks for the latency (default 50)")
    argumente.add_argument(
        "--nur-vergleich", action="store_true", help="only the comparison with the floor and the clicks"
    )
    argumente.add_argument("--effekte", type=int, default=7, help="starts for the first effect (default 7)")
    argumente.add_argument("--mit-datei", action="store_true",
                           help="also start the program with a tournament file, which it loads in place "
                           "of the settings dialog it shows at start: what that dialog adds")
    argumente.add_argument("--vorher", type=Path, help="a folder with another build's wupe (and its modules) "
                           "whose start-up (warm and cold) and first effect are measured in turns with this one")
    args = argumente.parse_args()
    if os.environ.get("WUPE_MESSEN_BUS") != "eigener":
        # A session bus of its own for every program measured.
        os.environ["WUPE_MESSEN_BUS"] = "eigener"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    build = args.build.resolve()
    daten = (args.daten or build / "run").resolve()
    exe = build / "src" / "app" / "wupe"
    boden = build / "tools" / "boden" / "boden"
    for programm in (exe, boden):
        if not programm.exists():
            sys.exit(f"{programm} is not built")
    cache = (build / "CMakeCache.txt").read_text() if (build / "CMakeCache.txt").exists() else ""
    art = next((z.split("=", 1)[1] for z in cache.splitlines() if z.startswith("CMAKE_BUILD_TYPE:")), "?")
    if art not in ("Release", "RelWithDebInfo"):
        print(f"note: build type is '{art}', figures want Release or RelWithDebInfo", file=sys.stderr)

    bench = {}
    if not args.nur_vergleich:
        print(f"benchmarks (min time {args.min_zeit} s) ...", file=sys.stderr)
        bench = benchmarks(build, args.min_zeit)

    ordner = Path(tempfile.mkdtemp(prefix="wupe-messen-"))
    # The warm cache: the first start below fills it.
    os.environ["XDG_CACHE_HOME"] = str(ordner / "cache")
    lauf = ordner / "run"
    shutil.copytree(daten, lauf)
    hat_musik = (lauf / "sound.mid").exists()
    hat_effekte = (lauf / "ton1.wav").exists()
    anzeige = EigeneAnzeige()
    programme = []
    try:
        x11 = X(anzeige.name)
        os.environ["DISPLAY"] = anzeige.name

        # A first start warms the file cache and tells where the window lies.
        p = Programm(exe, lauf, anzeige.name)
        programme.append(p)
        if not p.warte_auf(lambda: bool(hauptfenster()), 30, 0.05):
            sys.exit("the main window did not appear")
        fenster = hauptfenster()
        mitte1 = im_client(fenster, ZELLE1_MITTE)
        warte(lambda: blauer_stein(x11.pixel(*mitte1)), 30)
        p.beende()

        last_vorher = os.getloadavg()
        print(f"{args.laeufe} rounds of the program (warm, cold) and the floor ...", file=sys.stderr)

        def kalt():
            return dict(os.environ, SDL_AUDIODRIVER="dummy",
                        XDG_CACHE_HOME=tempfile.mkdtemp(prefix="kalt-", dir=ordner))

        befehle = {
            "warm": ([str(exe)], lambda: dict(os.environ, SDL_AUDIODRIVER="dummy")),
            "cold": ([str(exe)], kalt),
        }
        if args.mit_datei:
            datei = ordner / "turnier.wup"
            turnierdatei(datei, "22222/2...2/...../1...1/11111")
            befehle["warm, tournament file"] = ([str(exe), str(datei)],
                                                lambda: dict(os.environ, SDL_AUDIODRIVER="dummy"))
        if args.vorher:
            # The other build keeps its warm cache apart: each build clears
            # the other's pictures from a shared one.
            alt = str(args.vorher.resolve() / "wupe")
            alt_warm = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_CACHE_HOME=str(ordner / "cache-vorher"))
            befehle["before, warm"] = ([alt], lambda: alt_warm)
            befehle["before, cold"] = ([alt], kalt)
            startvergleich.Start("the other build", [alt], lauf, dict(alt_warm, DISPLAY=anzeige.name),
                                 startvergleich.MapWaechter(anzeige.name)).beende()
        befehle["floor"] = ([str(boden)], lambda: dict(os.environ))
        # One start of the floor warms the file cache for it, too.
        waechter = startvergleich.MapWaechter(anzeige.name)
        startvergleich.Start("the floor", befehle["floor"][0], lauf, dict(os.environ), waechter).beende()
        vergleich = startvergleich.vergleiche(befehle, lauf, anzeige.name, args.laeufe, args.leerlauf)
        last_nachher = os.getloadavg()

        print(f"{args.effekte} first effects ...", file=sys.stderr)
        effekt = {"this build": []}
        andere = {"this build": exe}
        if args.vorher:
            effekt["--vorher"] = []
            andere["--vorher"] = args.vorher.resolve() / "wupe"
        for _ in range(args.effekte):
            for name, programm in andere.items():
                ms = erster_effekt(programm, lauf, anzeige.name, x11, fenster, ordner)
                if ms is not None:
                    effekt[name].append(ms)
        for name, werte in effekt.items():
            if werte:
                print(f"first effect, click → first audible buffer (SDL_AUDIODRIVER=disk), {name}: "
                      f"median {statistics.median(werte):.1f} ms ({min(werte):.1f}–{max(werte):.1f}, "
                      f"{len(werte)} starts)")
            else:
                print(f"first effect, {name}: nothing audible", file=sys.stderr)

        if args.nur_vergleich:
            p = Programm(exe, lauf, anzeige.name)
            programme.append(p)
            if not p.warte_auf(lambda: blauer_stein(x11.pixel(*mitte1)), 30, 0.001):
                sys.exit("the board was not painted within 30 s")
            time.sleep(1)
            klick(fenster[0] + UEBERNEHMEN[0], fenster[1] + UEBERNEHMEN[1])
            time.sleep(2)
            print(f"{args.klicks} clicks ...", file=sys.stderr)
            latenz = klicklatenz(x11, im_client(fenster, ZELLE16_MITTE), args.klicks)
            drucke_vergleich(vergleich, latenz, args, last_vorher, last_nachher)
            return

        print(f"{args.starts} timed starts ...", file=sys.stderr)
        zeiten = []
        for _ in range(args.starts):
            p = Programm(exe, lauf, anzeige.name)
            programme.append(p)
            if not p.warte_auf(lambda: blauer_stein(x11.pixel(*mitte1)), 30, 0.001):
                sys.exit("the board was not painted within 30 s")
            zeiten.append(time.perf_counter() - p.start)
            if len(zeiten) < args.starts:
                p.beende()
                warte(lambda: not blauer_stein(x11.pixel(*mitte1)), 10)

        # The last one stays: memory once it has settled, then idle periods.
        time.sleep(1)
        status = dict(z.split(":", 1) for z in Path(f"/proc/{p.prozess.pid}/status").read_text().splitlines())
        rss_mb = int(status["VmRSS"].split()[0]) / 1024
        hwm_mb = int(status["VmHWM"].split()[0]) / 1024
        pid = p.prozess.pid

        perioden = []
        klick(fenster[0] + UEBERNEHMEN[0], fenster[1] + UEBERNEHMEN[1])
        time.sleep(2)
        print("idle periods ...", file=sys.stderr)
        perioden.append(("idle, nothing played yet", leerlauf(pid, args.leerlauf)))
        mitte16 = im_client(fenster, ZELLE16_MITTE)
        klick(*mitte16)  # selects a stone: effect ton1.wav
        effekt_geraet = warte(lambda: any(t[0].startswith("SDLAudio") for t in threads(pid).values()), 2, 0.01)
        klick(*mitte16)  # and drops it, silently
        time.sleep(NACHLAUF)
        perioden.append(("idle after a sound effect", leerlauf(pid, args.leerlauf)))
        musik_umschalten(x11, fenster)
        time.sleep(2)
        perioden.append(('"Sound an": music playing', leerlauf(pid, args.leerlauf)))
        musik_umschalten(x11, fenster)
        time.sleep(NACHLAUF)
        perioden.append(("idle after the music is off", leerlauf(pid, args.leerlauf)))
        print(f"{args.klicks} clicks ...", file=sys.stderr)
        latenz = klicklatenz(x11, mitte16, args.klicks)
        if p.prozess.poll() is not None:
            sys.exit(f"the program ended during the measurement (exit {p.prozess.returncode})")
    finally:
        for p in programme:
            p.beende()
        anzeige.beende()
        shutil.rmtree(ordner, ignore_errors=True)

    drucke_vergleich(vergleich, latenz, args, last_vorher, last_nachher)
    zeilen = []

    def zeile(was, wert, ziel):
        zeilen.append((was, wert, ziel))

    zeile(
        f"start-up to painted board (median of {len(zeiten)})",
        f"{statistics.median(zeiten) * 1000:.0f} ms (min {min(zeiten) * 1000:.0f}, max {max(zeiten) * 1000:.0f})",
        "as fast as the toolkit allows",
    )
    zeile("resident memory after start-up", f"{rss_mb:.1f} MB (peak {hwm_mb:.1f} MB)", "-")
    for was, m in perioden:
        ziel = "CPU while playing" if "music playing" in was else "0 ms, no wake-ups"
        zeile(f"CPU in {args.leerlauf:g} s: {was}", f"{m['cpu_ms']:.1f} ms, {m['wecker']} wake-ups", ziel)
    for name, beschreibung in [
        ("BM_SpielfeldPaint/1", "full SpielfeldPaint"),
        ("BM_SpielfeldPaint/2", "full SpielfeldPaint, 2x scale"),
    ]:
        if name in bench:
            zeile(beschreibung, f"{bench[name][0] / 1000:.1f} µs", "well under 1 ms")
    zuege = [v for k, v in bench.items() if k.startswith("BM_WaehleComputerZug")]
    if zuege:
        zeile(
            f"one computer move ({len(zuege)} positions)",
            f"{min(v[0] for v in zuege) / 1000:.2f} - {max(v[0] for v in zuege) / 1000:.2f} µs",
            "microseconds",
        )
    if "ZugMoeglichAlleFelder" in bench:
        ns, items = bench["ZugMoeglichAlleFelder"]
        zeile("move test ZugMoeglich, one cell", f"{1e9 / items:.1f} ns" if items else f"{ns / 25:.1f} ns", "-")

    breite = [max(len(z[i]) for z in zeilen + [("figure", "measured", "target")]) for i in range(3)]
    print(f"| {'figure':<{breite[0]}} | {'measured':<{breite[1]}} | {'target':<{breite[2]}} |")
    print(f"|{'-' * (breite[0] + 2)}|{'-' * (breite[1] + 2)}|{'-' * (breite[2] + 2)}|")
    for was, wert, ziel in zeilen:
        print(f"| {was:<{breite[0]}} | {wert:<{breite[1]}} | {ziel:<{breite[2]}} |")
    print()
    if not hat_musik or not hat_effekte:
        print(f"note: the data folder lacks {'sound.mid ' if not hat_musik else ''}"
              f"{'ton1.wav' if not hat_effekte else ''}: those periods played nothing")
    print(f"build type {art}, SDL_AUDIODRIVER=dummy, {os.cpu_count()} cores.")
    print(f"The effect opened an audio thread: {'yes' if effekt_geraet else 'no'}.")
    print("Per period: threads that used CPU or woke up (CPU ms/wake-ups), then all threads alive at its end:")
    for was, m in perioden:
        aktiv = [t for t in m["threads"] if t[2] >= 0.05 or t[3] > 0]
        teile = ", ".join(f"{name} {cpu:.1f} ms/{wecker}" for name, _, cpu, wecker in aktiv)
        alle = ", ".join(sorted({t[0] for t in m["threads"]}))
        ende = f"; {len(m['verschwunden'])} thread(s) ended" if m["verschwunden"] else ""
        print(f"  {was}: {teile or 'none'}{ende}\n    alive: {alle}")


if __name__ == "__main__":
    main()
