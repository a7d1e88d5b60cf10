#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Nothing lost when the session ends: signals, a killed program, a lost X server, odd file names.

A game between two humans makes one move (16-12), which makes the record
the program keeps in zuletzt.SAV the same in every run. Ctrl+Q gives the
record to compare with; SIGTERM, SIGHUP and SIGINT must leave the same
record and the documented exit status 128 + n, SIGKILL right after the move
must find the move already kept, and so must the end of the program's own X
server, together with what changed after the move. A tournament file whose
name is not valid UTF-8 loads from the command line.

    sitzungsende_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import programm_test
from programm_test import OPTIONEN_MENUE, STARTBRETT, Bildschirm, Test, fenster, fuehre_aus, klick, warte, xdo
from xanzeige import EigeneAnzeige

NACH_ZUG = "22222/2...2/.1.../....1/11111"
MIT_ZUGHILFE = 140  # offset of the move-hint flag in a tournament record


def brett_im_record(daten):
    """The board cells 1..25 of a record, as its picture."""
    zellen = [int.from_bytes(daten[12 + 4 * i : 16 + 4 * i], "little", signed=True) for i in range(1, 26)]
    zeichen = "".join({0: ".", 1: "1", 2: "2"}.get(z, "?") for z in zellen)
    return "/".join(zeichen[i : i + 5] for i in range(0, 25, 5))


def lies(datei):
    return datei.read_bytes() if datei.exists() else None


def beschreibe(daten, vorbild):
    """A record as the report shows it: equal to the model, or where it differs."""
    if daten is None:
        return "no file"
    if daten == vorbild:
        return "the same 168 bytes"
    if len(daten) != len(vorbild):
        return f"{len(daten)} bytes"
    return "differs at offsets " + ", ".join(str(i) for i in range(len(daten)) if daten[i] != vorbild[i])


class Sitzungsende(Test):
    referenz = None

    def ein_zug(self, ordner, argumente=()):
        """Starts the program, begins a tournament between humans and moves 16-12."""
        p = self.starte(ordner, argumente)
        knopf = self.einstellungen(p)
        knopf("mensch")
        knopf("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
        p.warte_auf_brett(STARTBRETT, "start position")
        klick(*p.feldmitte(16))
        klick(*p.feldmitte(12))
        gut, _ = p.warte_auf_brett(NACH_ZUG, "player 1 moved 16-12")
        if not gut:
            raise programm_test.Abbruch("the move was not made")
        return p

    def taste(self, p, name):
        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", name)

    def ende_mit(self, p, was, erwartet, frist=15):
        try:
            rc = p.prozess.wait(frist)
        except Exception:
            rc = "still running"
        return self.bericht.gleich(f"{was}: exit status", erwartet, rc)

    def gleiche_datei(self, was, vorbild, datei):
        daten = lies(datei)
        return self.bericht.pruefe(was, "the same 168 bytes", beschreibe(daten, vorbild), daten == vorbild)

    def keine_reste(self, ordner, was):
        reste = sorted(n for n in os.listdir(ordner) if ".wupe-tmp-" in n)
        self.bericht.gleich(f"{was}: no temporary files left", [], reste)

    def strg_q(self):
        """Ctrl+Q after one move: the record every other way of ending must leave."""
        ordner = self.neuer_ordner("strg-q")
        p = self.ein_zug(ordner)
        self.taste(p, "ctrl+q")
        self.ende_mit(p, "Ctrl+Q", 0)
        daten = lies(ordner / "zuletzt.SAV")
        self.bericht.muss("Ctrl+Q keeps 168 bytes", 168, None if daten is None else len(daten),
                          daten is not None and len(daten) == 168)
        self.bericht.gleich("the kept board", NACH_ZUG, brett_im_record(daten))
        Sitzungsende.referenz = daten

    def signale(self):
        """SIGTERM, SIGHUP, SIGINT (and more signals during the save) end as Ctrl+Q, with 128 + n."""
        if self.referenz is None:
            raise programm_test.Abbruch("no record from Ctrl+Q to compare with")
        def einstellungen_offen(p):
            self.taste(p, "ctrl+n")
            p.warte_auf_dialog("^Einstellungen Wu-Pe", "settings dialog from Ctrl+N")

        faelle = [
            ("SIGTERM", [signal.SIGTERM], 143, None),
            ("SIGHUP", [signal.SIGHUP], 129, None),
            ("SIGINT", [signal.SIGINT], 130, None),
            ("SIGTERM, then more while saving", [signal.SIGTERM] * 20, 143, None),
            ("SIGTERM with a modal dialog open", [signal.SIGTERM], 143, einstellungen_offen),
        ]
        for nummer, (name, signale, status, vorher) in enumerate(faelle):
            ordner = self.neuer_ordner(f"signal-{nummer}")
            p = self.ein_zug(ordner)
            if vorher:
                vorher(p)
            # What the move left is not the point here: only the end writes.
            (ordner / "zuletzt.SAV").unlink(missing_ok=True)
            time.sleep(0.3)
            (ordner / "zuletzt.SAV").unlink(missing_ok=True)
            for s in signale:
                os.kill(p.prozess.pid, s)
            self.ende_mit(p, name, status)
            self.gleiche_datei(f"{name}: zuletzt.SAV as Ctrl+Q writes it", self.referenz, ordner / "zuletzt.SAV")
            self.keine_reste(ordner, name)
        # The next start offers the kept tournament first.
        p = self.starte(ordner)
        self.einstellungen(p, "settings dialog after the signal")("laden")
        p.warte_auf_dialog("^Tunier laden", "load dialog")
        xdo("windowfocus", "--sync", fenster("^Tunier laden")[0][0])
        xdo("key", "Return")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after loading")
        gut, bild = p.warte_auf_brett(NACH_ZUG, "the next start loads what the signal kept")
        self.bericht.gleich("player 2 to move after loading", {2}, p.am_zug(bild), bild)
        self.taste(p, "ctrl+q")
        self.ende_mit(p, "Ctrl+Q after loading", 0)

    def sigkill(self):
        """SIGKILL right after a move finds the move in zuletzt.SAV."""
        ordner = self.neuer_ordner("sigkill")
        p = self.ein_zug(ordner)
        datei = ordner / "zuletzt.SAV"
        warte(lambda: (lies(datei) == self.referenz, None, None), 10, pause=0.01)
        p.prozess.kill()
        p.prozess.wait()
        self.gleiche_datei("SIGKILL after the move: zuletzt.SAV holds it", self.referenz, datei)
        self.keine_reste(ordner, "SIGKILL")

    def anzeige_weg(self):
        """The program's own X server ends under it: the tournament is kept, with what came after the move."""
        alt_anzeige, alt_schirm = os.environ["DISPLAY"], self.schirm
        anzeige = EigeneAnzeige()
        try:
            self.schirm = Bildschirm()
            ordner = self.neuer_ordner("anzeige-weg")
            p = self.ein_zug(ordner)
            # Only the save at the end knows of this: the per-move save
            # was before it.
            p.menue(1, "Zughilfe anzeigen", OPTIONEN_MENUE)
            erwartet = bytearray(self.referenz)
            erwartet[MIT_ZUGHILFE] = 0
            time.sleep(0.3)
            anzeige.beende()
            self.ende_mit(p, "X server gone", 1)
            self.gleiche_datei("X server gone: zuletzt.SAV as Ctrl+Q would write it", bytes(erwartet),
                               ordner / "zuletzt.SAV")
            self.keine_reste(ordner, "X server gone")
        finally:
            if anzeige.prozess.poll() is None:
                anzeige.beende()
            os.environ["DISPLAY"], self.schirm = alt_anzeige, alt_schirm

    def compositor_weg(self):
        """On Wayland the compositor ends under the program: what the last step kept stays."""
        # Qt's Wayland plugin ends the program with _exit(), which runs
        # nothing of the program's; what carries the tournament is the save
        # after every step (here: the load of a file at start-up).
        if not shutil.which("weston"):
            print("     weston is not installed: skipped", flush=True)
            return
        ordner = self.neuer_ordner("compositor-weg")
        (ordner / "t.SAV").write_bytes(self.referenz)
        laufzeit = Path(tempfile.mkdtemp(prefix="wupe-xdg-"))
        laufzeit.chmod(0o700)
        umgebung = dict(os.environ, XDG_RUNTIME_DIR=str(laufzeit), SDL_AUDIODRIVER="dummy")
        umgebung.pop("DISPLAY", None)
        compositor = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=wupe-e2e"],
                                      env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        programm = None
        try:
            warte(lambda: ((laufzeit / "wupe-e2e").exists(), None, None), 10)
            umgebung.update(WAYLAND_DISPLAY="wupe-e2e", QT_QPA_PLATFORM="wayland")
            with open(self.ablage / "wayland.log", "wb") as log:
                programm = subprocess.Popen([str(self.programm), "t.SAV"], cwd=ordner, env=umgebung,
                                            stdout=log, stderr=subprocess.STDOUT)
                datei = ordner / "zuletzt.SAV"
                gut, _, _ = warte(lambda: (lies(datei) == self.referenz, None, None), 20)
                self.bericht.muss("Wayland: the loaded tournament is kept", "the same 168 bytes",
                                  beschreibe(lies(datei), self.referenz), gut)
                compositor.terminate()
                compositor.wait(10)
                try:
                    rc = programm.wait(15)
                except subprocess.TimeoutExpired:
                    rc = "still running"
                self.bericht.gleich("Wayland: compositor gone, exit status", 1, rc)
            self.gleiche_datei("Wayland: compositor gone, zuletzt.SAV", self.referenz, datei)
            self.keine_reste(ordner, "compositor gone")
        finally:
            for p in (programm, compositor):
                if p and p.poll() is None:
                    p.kill()
                    p.wait()
            shutil.rmtree(laufzeit, ignore_errors=True)

    def dateiname(self):
        """A tournament file whose folder and name are Latin-1 loads from the command line, in both locales."""
        faelle = [
            # locale, the working folder's own name, the file as given
            ("C.UTF-8", b"", b"Spielst\xe4nde/t\xe4st.SAV"),
            ("C", b"", b"Spielst\xe4nde/t\xe4st.SAV"),
            # The game's own folder is Latin-1: its data files are found
            # (no message about missing ones) and zuletzt.SAV is kept there.
            ("C.UTF-8", b"/Spielst\xe4nde", b"t\xe4st.SAV"),
        ]
        for nummer, (sprache, arbeitsordner, datei) in enumerate(faelle):
            was = f"LANG={sprache}, {datei!r}"
            basis = os.fsencode(self.neuer_ordner(f"dateiname-{nummer}"))
            ordner = basis + arbeitsordner
            if arbeitsordner:
                os.rename(basis, basis + b"-alt")
                os.mkdir(basis)
                os.rename(basis + b"-alt", ordner)
            else:
                os.mkdir(ordner + b"/Spielst\xe4nde")
            with open(ordner + b"/" + datei, "wb") as f:
                f.write(self.referenz)
            alt = os.environ.get("LANG")
            os.environ["LANG"] = sprache
            try:
                p = self.starte(ordner, [datei])
            finally:
                os.environ["LANG"] = alt or ""
            gut, bild = p.warte_auf_brett(NACH_ZUG, f"{was}: the file loads at start-up")
            self.bericht.gleich(f"{was}: no settings dialog", [], fenster("^Einstellungen Wu-Pe"))
            self.bericht.gleich(f"{was}: no error box", [], fenster("^Fehler$"))
            self.taste(p, "ctrl+q")
            self.ende_mit(p, f"{was}: Ctrl+Q", 0)
            self.gleiche_datei(f"{was}: the loaded tournament kept", self.referenz,
                               Path(os.fsdecode(ordner)) / "zuletzt.SAV")


def main():
    if "DISPLAY" not in os.environ:
        sys.exit("DISPLAY is not set: run this under xvfb-run")
    return fuehre_aus(__doc__.splitlines()[0], Sitzungsende,
                      lambda t: [t.strg_q, t.signale, t.sigkill, t.anzeige_weg, t.compositor_weg, t.dateiname],
                      werkzeuge=("xdotool", "import", "convert", "Xvfb"), frist=280)


if __name__ == "__main__":
    sys.exit(main())
