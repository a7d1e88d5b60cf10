# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the program beside the toolkit's floor, measured from outside.

Both programs are started in turns on the same display. The moment the first
top-level window is mapped is seen as the X server's MapNotify on the root
window; the process's CPU time is read at that moment, without stopping it.
Memory, mapped libraries and threads are read 2 s after the start, then the
program is ended and the CPU time of its whole process tree (children
included) is taken from wait4; idle cost on the last round.
"""

import ctypes
import os
import select
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

from xanzeige import Neustarts

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY = 1 << 19


def xlib():
    """libX11 with the calls every measuring script uses declared; each adds its own."""
    lib = ctypes.CDLL("libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    return lib


def oeffne(lib, anzeige):
    """An Xlib connection; a busy server may refuse one now and then, so it is tried thrice."""
    for _ in range(3):
        verbindung = lib.XOpenDisplay(anzeige.encode())
        if verbindung:
            return verbindung
        time.sleep(0.3)
    raise SystemExit(f"cannot open display {anzeige}")


def beende(prozess):
    """Ends a started program, killing it if it does not end within 5 s."""
    if prozess.poll() is None:
        prozess.terminate()
        try:
            prozess.wait(5)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


class MapWaechter:
    """Reports top-level windows being mapped on a display, without polling."""

    def __init__(self, anzeige):
        lib = xlib()
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.lib = lib
        self.anzeige = oeffne(lib, anzeige)
        lib.XSelectInput(self.anzeige, lib.XDefaultRootWindow(self.anzeige), SUBSTRUCTURE_NOTIFY)
        lib.XFlush(self.anzeige)
        self.fd = lib.XConnectionNumber(self.anzeige)
        self.ereignis = (ctypes.c_long * 24)()

    def leere(self):
        while self.lib.XPending(self.anzeige):
            self.lib.XNextEvent(self.anzeige, self.ereignis)

    def warte(self, frist, abbruch):
        """True once a window that is not override-redirect is mapped; False after `frist` s or `abbruch()`."""
        ende = time.perf_counter() + frist
        while time.perf_counter() < ende:
            while self.lib.XPending(self.anzeige):
                self.lib.XNextEvent(self.anzeige, self.ereignis)
                e = bytes(self.ereignis)
                typ = int.from_bytes(e[0:4], "little")
                override = int.from_bytes(e[48:52], "little")
                if typ == MAP_NOTIFY and not override:
                    return True
            if abbruch():
                return False
            select.select([self.fd], [], [], 0.05)
        return False


def cpu_ns(pid):
    """utime + stime of all threads: the live ones to the nanosecond, ended ones in clock ticks."""
    summe = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            summe += int((task / "schedstat").read_text().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    felder = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    ticks = (int(felder[11]) + int(felder[12])) * 1_000_000_000 // os.sysconf("SC_CLK_TCK")
    return max(summe, ticks)


def speicher(pid):
    """PSS and RSS in MB, mapped shared objects and threads."""
    werte = {}
    for zeile in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]:
        teile = zeile.split()
        werte[teile[0].rstrip(":")] = int(teile[1])
    bibliotheken = set()
    for zeile in Path(f"/proc/{pid}/maps").read_text().splitlines():
        teile = zeile.split(maxsplit=5)
        if len(teile) == 6 and ".so" in Path(teile[5]).name:
            bibliotheken.add(teile[5])
    status = dict(z.split(":", 1) for z in Path(f"/proc/{pid}/status").read_text().splitlines())
    return {
        "pss": werte["Pss"] / 1024,
        "rss": werte["Rss"] / 1024,
        "libs": len(bibliotheken),
        "threads": int(status["Threads"]),
    }


def leerlauf(pid, sekunden):
    """CPU ms and voluntary context switches of all threads over an idle period."""

    def stand():
        wechsel = 0
        for task in Path(f"/proc/{pid}/task").iterdir():
            try:
                status = (task / "status").read_text()
            except (FileNotFoundError, ProcessLookupError):
                continue
            wechsel += int(status.split("voluntary_ctxt_switches:")[1].split()[0])
        return cpu_ns(pid), wechsel

    cpu0, wechsel0 = stand()
    time.sleep(sekunden)
    cpu1, wechsel1 = stand()
    return (cpu1 - cpu0) / 1e6, wechsel1 - wechsel0


class Start:
    """One timed start of a program; a start the X server refused is made again (twice at most).

    The CPU time to the first mapped window is read the moment the X server
    reports the map, without stopping the program (a stop signal arrives a
    little later, and the program works on meanwhile). The CPU of the whole
    process tree comes from wait4 when the program has been ended: its own
    threads and every child it started and waited for."""

    def __init__(self, name, befehl, ordner, umgebung, waechter):
        self.neustarts = Neustarts(name)
        self.baum_ms = None
        while True:
            waechter.leere()
            self.ausgabe = tempfile.TemporaryFile()
            beginn = time.perf_counter()
            self.prozess = subprocess.Popen(
                befehl, cwd=ordner, env=umgebung, stdout=subprocess.DEVNULL, stderr=self.ausgabe
            )
            if waechter.warte(30, lambda: self.prozess.poll() is not None):
                self.cpu_ms = cpu_ns(self.prozess.pid) / 1e6
                self.wand_ms = (time.perf_counter() - beginn) * 1000
                self.beginn = beginn
                return
            self.beende()
            self.ausgabe.seek(0)
            if not self.neustarts.noch_einmal(self.ausgabe.read()):
                raise RuntimeError(f"{name} mapped no window")

    def beende(self):
        """Ends the program (SIGTERM, SIGKILL after 5 s) and keeps the CPU of its whole tree."""
        p = self.prozess
        if p.returncode is not None:
            return
        p.terminate()
        ende = time.perf_counter() + 5
        while True:
            pid, status, nutzung = os.wait4(p.pid, os.WNOHANG)
            if pid == p.pid:
                break
            if time.perf_counter() > ende:
                p.kill()
                pid, status, nutzung = os.wait4(p.pid, 0)
                break
            time.sleep(0.005)
        p.returncode = os.waitstatus_to_exitcode(status)
        self.baum_ms = (nutzung.ru_utime + nutzung.ru_stime) * 1000


def vergleiche(programme, ordner, anzeige, laeufe, leerlauf_s, warten_s=2.0):
    """Interleaved rounds of {name: (command, environment function)}; returns {name: {figure: [values]}}.

    Every round starts each program once, in an order that turns from round
    to round, so that a change in the machine's load hits all of them alike
    and per-round ratios stay meaningful. The environment function is called
    before each start (a cold start gets an empty cache folder each time)."""
    waechter = MapWaechter(anzeige)
    namen = list(programme)
    werte = {n: {} for n in namen}
    for lauf in range(laeufe):
        reihe = namen[lauf % len(namen):] + namen[: lauf % len(namen)]
        for name in reihe:
            befehl, umgebung = programme[name]
            s = Start(name, befehl, ordner, dict(umgebung(), DISPLAY=anzeige), waechter)
            try:
                time.sleep(max(0.0, s.beginn + warten_s - time.perf_counter()))
                figuren = dict(speicher(s.prozess.pid), cpu=s.cpu_ms, wand=s.wand_ms)
                if lauf == laeufe - 1:
                    figuren["leer_cpu"], figuren["leer_wechsel"] = leerlauf(s.prozess.pid, leerlauf_s)
            finally:
                s.beende()
            figuren["baum"] = s.baum_ms
            for k, v in figuren.items():
                werte[name].setdefault(k, []).append(v)
    return werte


FIGUREN = [
    ("cpu", "CPU of the process, exec → first mapped window", "ms", "{:.1f}"),
    ("baum", "CPU of the process tree (children included), exec → end after {w} s", "ms", "{:.1f}"),
    ("wand", "wall exec → first mapped window", "ms", "{:.1f}"),
    ("pss", "PSS after {w} s", "MB", "{:.2f}"),
    ("rss", "RSS after {w} s", "MB", "{:.2f}"),
    ("libs", "shared objects mapped", "", "{:.0f}"),
    ("threads", "threads", "", "{:.0f}"),
    ("leer_cpu", "idle CPU over the period (last round)", "ms", "{:.1f}"),
    ("leer_wechsel", "idle voluntary switches (last round)", "", "{:.0f}"),
]


def tabelle(werte, spiele, boden, warten_s=2.0):
    """One Markdown table: each program's median (min–max), and for each game
    the median of its per-round ratios to the floor with their spread."""
    kopf = ["figure", *spiele, boden] + [f"{s} / {boden}" for s in spiele]
    zeilen = ["| " + " | ".join(kopf) + " |", "|" + "---|" * len(kopf)]
    for schluessel, was, einheit, form in FIGUREN:
        if schluessel not in werte[boden]:
            continue

        def zelle(v):
            m = statistics.median(v)
            spanne = f" ({form.format(min(v))}–{form.format(max(v))})" if len(v) > 1 else ""
            return f"{form.format(m)} {einheit}".strip() + spanne

        spalten = [zelle(werte[n][schluessel]) for n in [*spiele, boden]]
        for s in spiele:
            paare = [(a, b) for a, b in zip(werte[s][schluessel], werte[boden][schluessel]) if b]
            if not paare:
                spalten.append("-")
                continue
            q = [a / b for a, b in paare]
            spalten.append(f"{statistics.median(q):.2f} × ({min(q):.2f}–{max(q):.2f})")
        zeilen.append(f"| {was.format(w=f'{warten_s:g}')} | " + " | ".join(spalten) + " |")
    return "\n".join(zeilen)
