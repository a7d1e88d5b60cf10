#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A move against the computer at each playing strength, in the real program.

For each level kept in wupe.ini the program is started, player 1 moves 16-12,
and the board must show that move, then the computer's markers, then the
computer's move; the markers must come before the move.

    stufen_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import sys
import time

from programm_test import fuehre_aus, STARTBRETT, Test, klick, warte, xdo

NACH_ZUG = "22222/2...2/.1.../....1/11111"


def markierung(brett):
    """(from, to) of the one pair of markers on a board picture, or None."""
    felder = brett.replace("/", "")
    if felder.count("B") != 1 or felder.count("b") != 1:
        return None
    return felder.index("B") + 1, felder.index("b") + 1


def ohne_marken(brett):
    return brett.replace("B", "2").replace("b", ".")


def beobachte(test, p):
    """Player 1 moves 16-12; what the board showed, in order, until the computer's move.

    Returns the kinds seen with the board and the time since the click, whether
    the move came, the last board and picture, and the longest time between
    two pictures before the move."""
    klick(*p.feldmitte(16))
    klick(*p.feldmitte(12))
    geklickt = time.monotonic()
    gesehen, zeiten = [], []

    def probe():
        bild = test.schirm.foto()
        zeiten.append(time.monotonic())
        brett = p.lies_brett(bild)
        if markierung(brett):
            art = "marken"
        elif brett == NACH_ZUG:
            art = "zug"
        elif brett.count("2") == 7 and brett.count("1") == 7:
            art = "antwort"
        else:
            art = "sonst"
        if not gesehen or gesehen[-1][0] != art:
            gesehen.append((art, brett, round(zeiten[-1] - geklickt, 2)))
        return art == "antwort", brett, bild

    gut, brett, bild = warte(probe, 15, pause=0.02)
    schritte = [b - a for a, b in zip([geklickt] + zeiten, zeiten)]
    return gesehen, gut, brett, bild, max(schritte)


def ein_zug(test, stufe):
    ordner = test.neuer_ordner(stufe.lower())
    (ordner / "wupe.ini").write_text(f"[Wu-Pe]\nSpielstaerke={stufe}\n")
    p = test.starte(ordner)
    test.einstellungen(p)("uebernehmen")
    p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
    p.warte_auf_brett(STARTBRETT, f"{stufe}: start position")

    # A screenshot takes a process; on a busy machine one may take longer
    # than the markers show. Such a try says nothing and is made again.
    for versuch in range(3):
        gesehen, gut, brett, bild, luecke = beobachte(test, p)
        arten = [a for a, _, _ in gesehen]
        if "marken" in arten or luecke < 0.3 or not gut:
            break
        print(f"   {stufe}: no markers seen, {luecke:.2f} s between two pictures; again", flush=True)
        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", "ctrl+z")
        p.warte_auf_brett(STARTBRETT, f"{stufe}: Ctrl+Z for another try")
    test.bericht.muss(f"{stufe}: the computer answers", "a board with its move made", brett, gut, bild)
    vor_antwort = arten[: arten.index("antwort")] if "antwort" in arten else arten
    test.bericht.muss(
        f"{stufe}: markers before the move", "'marken' seen before 'antwort'", gesehen, "marken" in vor_antwort, bild
    )
    marken = next((b for a, b, _ in gesehen if a == "marken"), None)
    if marken:
        test.bericht.gleich(f"{stufe}: under the markers the player's move", NACH_ZUG, ohne_marken(marken), bild)
        von, nach = markierung(marken)
        felder = list(NACH_ZUG.replace("/", ""))
        felder[von - 1], felder[nach - 1] = felder[nach - 1], "2"
        erwartet = "/".join("".join(felder[i : i + 5]) for i in range(0, 25, 5))
        test.bericht.gleich(f"{stufe}: the move is the marked one", erwartet, brett, bild)
    print(f"   {stufe}: {gesehen}", flush=True)
    xdo("windowfocus", "--sync", p.haupt[0])
    xdo("key", "ctrl+q")
    p.warte_auf_ende(f"{stufe}: Ctrl+Q")


class Stufen(Test):
    def anfaenger(self):
        """Anfänger: markers, then the move."""
        ein_zug(self, "Anfaenger")

    def normal(self):
        """Normal: markers, then the move."""
        ein_zug(self, "Normal")

    def stark(self):
        """Stark: markers, then the move."""
        ein_zug(self, "Stark")

    def meister(self):
        """Meister: markers, then the move; Ctrl+Q while it searches ends the program."""
        ein_zug(self, "Meister")
        p = self.starte(self.wurzel / "meister")
        self.einstellungen(p)("uebernehmen")
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
        p.warte_auf_brett(STARTBRETT, "Meister again: start position")
        klick(*p.feldmitte(16))
        klick(*p.feldmitte(12))
        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", "ctrl+q")
        p.warte_auf_ende("Meister: Ctrl+Q while the master searches")


def main():
    return fuehre_aus(
        __doc__.splitlines()[0], Stufen, lambda t: [t.anfaenger, t.normal, t.stark, t.meister], frist=200
    )


if __name__ == "__main__":
    sys.exit(main())
