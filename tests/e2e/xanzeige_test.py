#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The harness's retry on a refused X connection: only then, at most twice."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

import xanzeige

xanzeige.PAUSE = 0


def falscher_client(ordner, meldungen):
    """A stand-in client that fails with the given stderr texts, one per call, then succeeds."""
    zaehler = ordner / "aufrufe"
    for i, meldung in enumerate(meldungen, 1):
        (ordner / f"meldung{i}").write_text(meldung + "\n")
    skript = ordner / "client"
    skript.write_text(
        "#!/bin/sh\n"
        f"cd '{ordner}'\n"
        "n=$(($(cat aufrufe 2>/dev/null || echo 0) + 1)); echo $n > aufrufe\n"
        "if [ -f meldung$n ]; then cat meldung$n >&2; exit 1; fi\n"
        "echo ok\n"
    )
    skript.chmod(0o755)
    return skript, zaehler


class XAufruf(unittest.TestCase):
    def setUp(self):
        self.ordner = Path(tempfile.mkdtemp())

    def lauf(self, meldungen):
        skript, zaehler = falscher_client(self.ordner, meldungen)
        ergebnis = xanzeige.x_aufruf([str(skript)])
        return ergebnis.returncode, int(zaehler.read_text())

    def test_refusals_are_retried_other_errors_are_not(self):
        faelle = [
            # stderr of the failing calls -> (exit code seen, calls made)
            ([], (0, 1)),
            (["Error: Can't open display: :99"], (0, 2)),
            (["import: unable to open X server `:99'", "Failed creating new xdo instance: Can't open display"], (0, 3)),
            (["Error: Can't open display: :99"] * 3, (1, 3)),
            (["XGetWindowProperty failed"], (1, 1)),
            (["Error: Can't open display: :99", "BadWindow (invalid Window parameter)"], (1, 2)),
        ]
        for meldungen, erwartet in faelle:
            with self.subTest(meldungen=meldungen):
                for alt in self.ordner.iterdir():
                    alt.unlink()
                self.assertEqual(self.lauf(meldungen), erwartet)


class XSuche(unittest.TestCase):
    def test_a_search_that_failed_is_made_again_one_that_found_nothing_is_not(self):
        faelle = [
            # stderr of the failing calls, exit code after them -> (windows, calls made)
            ([], 0, (["ok"], 1)),
            ([], 1, ([], 1)),
            (["X Error of failed request:  BadWindow (invalid Window parameter)"], 0, (["ok"], 2)),
        ]
        for meldungen, schluss, erwartet in faelle:
            with self.subTest(meldungen=meldungen, schluss=schluss):
                ordner = Path(tempfile.mkdtemp())
                skript, zaehler = falscher_client(ordner, meldungen)
                if schluss:
                    skript.write_text(skript.read_text().replace("echo ok", f"exit {schluss}"))
                (ordner / "xdotool").symlink_to(skript)
                pfad = os.environ["PATH"]
                os.environ["PATH"] = f"{ordner}:{pfad}"
                try:
                    gefunden = xanzeige.x_suche(["--name", "egal"])
                finally:
                    os.environ["PATH"] = pfad
                self.assertEqual((gefunden, int(zaehler.read_text())), erwartet)


class ProgrammNeustart(unittest.TestCase):
    def test_only_a_refused_start_is_repeated_and_only_twice(self):
        neu = xanzeige.Neustarts("test")
        qt = b"qt.qpa.xcb: could not connect to display :99\nAborted\n"
        self.assertFalse(xanzeige.Neustarts("test").noch_einmal(b"Segmentation fault\n"))
        self.assertFalse(xanzeige.Neustarts("test").noch_einmal(b""))
        self.assertEqual([neu.noch_einmal(qt) for _ in range(3)], [True, True, False])


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(__file__))
    unittest.main()
