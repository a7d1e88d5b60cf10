#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Take back, the hint and the tournament kept on quitting, in the real program.

Drives the built program on an X display with the helpers of programm_test:
Ctrl+Z after a move against the computer, H for a hint, and Ctrl+Q with a
game in progress followed by a restart that loads zuletzt.SAV.

    zurueck_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import sys

from programm_test import fuehre_aus, STARTBRETT, Test, fenster, klick, warte, xdo


def markierung(brett, stein, ziel):
    """(from, to) of the one pair of markers on a board picture, or None."""
    felder = brett.replace("/", "")
    if felder.count(stein) != 1 or felder.count(ziel) != 1:
        return None
    return felder.index(stein) + 1, felder.index(ziel) + 1


def taste(p, name):
    xdo("windowfocus", "--sync", p.haupt[0])
    xdo("key", name)


def szenario(test):
    ordner = test.neuer_ordner("zurueck")
    (ordner / "wupe.ini").write_text("[Wu-Pe]\nSpielstaerke=Stark\n")
    p = test.starte(ordner)
    test.einstellungen(p)("uebernehmen")
    p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
    p.warte_auf_brett(STARTBRETT, "start position")

    # Against the strong computer.
    klick(*p.feldmitte(16))
    klick(*p.feldmitte(12))

    def angekuendigt():
        bild = test.schirm.foto()
        brett = p.lies_brett(bild)
        return markierung(brett, "B", "b") is not None, brett, bild

    gut, brett, bild = warte(angekuendigt, 10, pause=0.05)
    test.bericht.muss("strong computer marks its answer", "one 'B' and one 'b'", brett, gut, bild)
    gut, bild = p.warte_auf_brett(brett.replace("B", ".").replace("b", "2"), "computer's answer made")

    taste(p, "ctrl+z")
    p.warte_auf_brett(STARTBRETT, "Ctrl+Z: the position before player 1's move")
    test.bericht.gleich("Ctrl+Z: player 1 to move", {1}, p.am_zug(test.schirm.foto()))

    # The same position between two humans: H shows player 2 a move.
    taste(p, "ctrl+n")
    knopf = test.einstellungen(p, "settings dialog from Ctrl+N")
    knopf("mensch")
    knopf("uebernehmen")
    p.warte_weg("^Einstellungen Wu-Pe", "settings dialog")
    p.warte_auf_brett(STARTBRETT, "new tournament between humans")
    klick(*p.feldmitte(16))
    klick(*p.feldmitte(12))
    nach_zug = "22222/2...2/.1.../....1/11111"
    p.warte_auf_brett(nach_zug, "player 1 moved 16-12")
    taste(p, "h")

    def tipp():
        bild = test.schirm.foto()
        ringe = p.tipp(bild)
        return ringe is not None and isinstance(ringe[0], int), ringe, bild

    gut, ringe, bild = warte(tipp, 10)
    test.bericht.muss("H rings a move of player 2 in blue", "a pair of blue rings", ringe,
                      gut and ringe[2] == "2" and nach_zug.replace("/", "")[ringe[0] - 1] == "2", bild)
    test.bericht.gleich("H moves nothing and marks no stone", nach_zug, p.lies_brett(bild), bild)

    # Player 2 selects another stone by key: the rings go, his markers come.
    frei = 5 if ringe[0] != 5 else 1
    for _ in range(frei - 1):
        taste(p, "Right")
    taste(p, "Return")
    gut, bild = p.warte_auf_brett("2222B/2..b2/.1.../....1/11111" if frei == 5 else "B2222/2b..2/.1.../....1/11111",
                                  "Enter selects another blue stone after H")
    test.bericht.gleich("no hint rings once a stone is selected", None, p.tipp(bild), bild)
    taste(p, "Escape")
    gut, bild = p.warte_auf_brett(nach_zug, "Esc drops the selection")
    test.bericht.gleich("the hint does not come back", None, p.tipp(bild), bild)

    # Ctrl+Q with the game in progress, then the next run loads it back.
    taste(p, "ctrl+q")
    p.warte_auf_ende("Ctrl+Q with a game in progress")
    datei = ordner / "zuletzt.SAV"
    groesse = datei.stat().st_size if datei.exists() else None
    test.bericht.gleich("zuletzt.SAV written", 168, groesse)

    p = test.starte(ordner)
    test.einstellungen(p, "settings dialog after restart")("laden")
    p.warte_auf_dialog("^Tunier laden", "load dialog")
    # The last run's tournament is selected: Return loads it.
    xdo("windowfocus", "--sync", fenster("^Tunier laden")[0][0])
    xdo("key", "Return")
    p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after loading")
    gut, bild = p.warte_auf_brett(nach_zug, "zuletzt.SAV loads the position left on quitting")
    test.bericht.gleich("player 2 to move after loading", {2}, p.am_zug(bild), bild)
    taste(p, "ctrl+q")
    p.warte_auf_ende("Ctrl+Q after loading")


class Zurueck(Test):
    def zuruecknehmen_tipp_beenden(self):
        """Ctrl+Z against the computer, H for a hint, Ctrl+Q keeps the tournament."""
        szenario(self)


def main():
    return fuehre_aus(__doc__.splitlines()[0], Zurueck, lambda t: [t.zuruecknehmen_tipp_beenden], frist=150)


if __name__ == "__main__":
    sys.exit(main())
