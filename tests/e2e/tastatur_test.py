#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Player 1 plays a whole game against the computer with the keys alone.

Starts the built program on an X display, answers the settings dialog with
Return, plays player 1's moves with the arrow keys and Return or Space (the
keys player 2 uses between two humans), answers the victory dialog with
Return and ends the program with Ctrl+Q. No mouse event is sent; the board is
read from screenshots. Reuses the harness of programm_test.py.

    tastatur_test.py --programm build/src/app/wupe --daten build/run --ablage DIR
"""

import random
import sys
import time

from programm_test import fuehre_aus, STARTBRETT, Test, fenster, warte, xdo

# Player 2's home points: player 1 wins by holding all of them.
ZIEL = {1, 2, 3, 4, 5, 6, 10}
HEIM = {16, 20, 21, 22, 23, 24, 25}


def zeile_spalte(feld):
    return divmod(feld - 1, 5)


def zuege(brett):
    """Player 1's legal steps under the classic rules: one point diagonally onto an empty one."""
    felder = brett.replace("/", "")
    liste = []
    for von in range(1, 26):
        if felder[von - 1] != "1":
            continue
        z, s = zeile_spalte(von)
        for dz in (-1, 1):
            for ds in (-1, 1):
                if 0 <= z + dz < 5 and 0 <= s + ds < 5:
                    nach = (z + dz) * 5 + s + ds + 1
                    if felder[nach - 1] == ".":
                        liste.append((von, nach))
    return liste


def nach_dem_zug(brett, zug):
    felder = list(brett.replace("/", ""))
    felder[zug[0] - 1], felder[zug[1] - 1] = ".", "1"
    return "".join(felder)


def wahl(brett, zufall, erreicht):
    """A position not reached before first (the computer's answers are drawn by chance, and a
    fixed preference can meet them in a cycle), then onto a home point of player 2 from
    outside, else forward, leaving his own home first (so that neither side blocks the other
    for ever), else anything."""

    def wert(zug):
        von, nach = zug
        vorwaerts = zeile_spalte(nach)[0] < zeile_spalte(von)[0]
        neu = nach_dem_zug(brett, zug) not in erreicht
        return (neu, nach in ZIEL and von not in ZIEL, vorwaerts, von in HEIM, zufall.random())

    liste = zuege(brett)
    return max(liste, key=wert) if liste else None


def tasten_zum(von, nach):
    """Arrow keys from point `von` to point `nach`, without wrapping round the edge."""
    (z0, s0), (z1, s1) = zeile_spalte(von), zeile_spalte(nach)
    return ["Down" if z1 > z0 else "Up"] * abs(z1 - z0) + ["Right" if s1 > s0 else "Left"] * abs(s1 - s0)


class Tastatur(Test):
    def taste(self, p, *namen):
        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", "--delay", 40, *namen)

    def ganzes_spiel(self):
        """Settings by Return, Tab from the menu bar to the board, a whole game by keys, the victory dialog by Return, Ctrl+Q."""
        p = self.starte(self.neuer_ordner("tastatur"))
        x, y, _, _ = p.warte_auf_dialog("^Einstellungen Wu-Pe", "settings dialog")
        xdo("windowfocus", "--sync", fenster("^Einstellungen Wu-Pe")[0][0])
        xdo("key", "Return")  # "Übernehmen" is the default button
        p.warte_weg("^Einstellungen Wu-Pe", "settings dialog after Return")
        gut, bild = p.warte_auf_brett(STARTBRETT, "start position, player 1 to move")
        self.bericht.gleich("no keyboard frame before a key", [], p.rahmen(bild), bild)
        self.bericht.gleich("no focus frame before a key", False, fokusrahmen(p, bild), bild)
        xdo("windowfocus", "--sync", p.haupt[0])
        xdo("key", "alt")  # the menu bar takes the keys
        xdo("key", "Tab")
        gut, gesehen, bild = warte(lambda: (fokusrahmen(p, b := self.schirm.foto()), "none", b), 5)
        was = "Alt, then Tab: the board shows its focus frame"
        self.bericht.pruefe(was, "frame", "frame" if gut else gesehen, gut, bild)

        zufall = random.Random(7)
        cursor, zuganzahl, erster, erreicht = 1, 0, True, set()
        while True:
            # Player 1's turn: no marker on the board and his colour bar lit,
            # or the victory dialog.
            def bereit():
                if fenster("^Siegerehrung"):
                    return True, "victory dialog", None
                bild = self.schirm.foto()
                brett = p.lies_brett(bild)
                frei = all(c in "12./" for c in brett)
                return frei and p.am_zug(bild) == {1}, brett, bild

            gut, brett, bild = warte(bereit, 15, pause=0.1)
            self.bericht.muss(f"move {zuganzahl + 1}: player 1 to move", "a plain board", brett, gut, bild, leise=True)
            if brett == "victory dialog":
                break
            zug = wahl(brett, zufall, erreicht)
            self.bericht.muss(f"move {zuganzahl + 1}: a legal step", "one", brett, zug is not None, bild)
            von, nach = zug
            erreicht.add(nach_dem_zug(brett, zug))
            if erster:
                # The first key brings up the frame where the cursor stands.
                self.taste(p, "Up")
                cursor = 21
                gut, gesehen, bild = warte(lambda: (p.rahmen(b := self.schirm.foto()) == [21], p.rahmen(b), b), 5)
                self.bericht.pruefe("Up: player 1's keyboard frame on A5", [21], gesehen, gut, bild)
                erster = False
            self.taste(p, *tasten_zum(cursor, von), "Return")
            markiert = list(brett.replace("/", ""))
            markiert[von - 1] = "A"
            for _, ziel in (z for z in zuege(brett) if z[0] == von):
                markiert[ziel - 1] = "a"
            erwartet = "/".join("".join(markiert[i : i + 5]) for i in range(0, 25, 5))
            p.warte_auf_brett(erwartet, f"move {zuganzahl + 1}: Return selects {von} with its move help", frist=5)
            self.taste(p, *tasten_zum(von, nach), "space" if zuganzahl % 2 else "Return")
            cursor = nach
            zuganzahl += 1
            self.bericht.muss("the game ends", "within 80 moves", zuganzahl, zuganzahl <= 80, leise=True)

        print(f"     ({zuganzahl} moves of player 1, all by keys)", flush=True)
        bild = self.schirm.foto()
        p.warte_auf_dialog("^Siegerehrung", "victory dialog")
        time.sleep(0.8)  # the dialog ignores keys in its first half second
        xdo("windowfocus", "--sync", fenster("^Siegerehrung")[0][0])
        xdo("key", "Return")  # "Ja": the next game
        p.warte_weg("^Siegerehrung", "victory dialog after Return")

        # Game 2 is opened by the computer; then player 1 is to move.
        def zweites_spiel():
            bild = self.schirm.foto()
            brett = p.lies_brett(bild)
            felder = brett.replace("/", "")
            neu = felder.count("2") == 7 and felder[15:] == "1...111111" and p.am_zug(bild) == {1}
            return neu, brett, bild

        gut, gesehen, bild = warte(zweites_spiel, 10)
        self.bericht.pruefe("game 2: the computer opened, player 1 to move", "start position but one blue step",
                            gesehen, gut, bild)
        self.taste(p, "ctrl+q")
        p.warte_auf_ende("Ctrl+Q")


def fokusrahmen(p, bild):
    """Whether the board's focus frame (the desktop's highlight colour) runs along its left edge."""
    return all(bild.pixel(*p.brett(1, y))[2] > 150 for y in (60, 200, 360))


def main():
    return fuehre_aus(__doc__.splitlines()[0], Tastatur, lambda t: [t.ganzes_spiel],
                      frist=240)


if __name__ == "__main__":
    sys.exit(main())
