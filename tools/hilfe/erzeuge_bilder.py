#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the small board pictures of the help documents as PNG files.

Plain Python, no libraries: the pictures are drawn three times larger and
scaled down, which smooths the round stones. Run it in this folder; it
rewrites every picture.

A board is written as five rows of five characters, top row first:
"2" a blue stone (player 2), "1" a red stone (player 1), "." an empty point.
Marks on cells: "s" the selected stone, "h" a reachable empty point, "x" an
enemy stone that may be exchanged, "k" the keyboard frame of player 2.
"""

import math
import struct
import zlib

SS = 3  # supersampling factor
FELD = 44  # cell pitch in the final picture
RAND = 16
GROESSE = 5 * FELD + 2 * RAND

RAHMEN = (60, 30, 12)
HOLZ = (100, 40, 15)
LINIE = (190, 110, 50)
BLAU_LINIE = (115, 115, 173)
ROT_LINIE = (200, 17, 17)
ROT = ((197, 17, 17), (75, 6, 6))
BLAU = ((150, 150, 210), (55, 55, 110))
MARKE = {
    1: {"s": ((255, 131, 65), (200, 70, 20)), "h": ((255, 255, 0), (120, 110, 20))},
    2: {"s": ((0, 131, 197), (0, 60, 110)), "h": ((0, 255, 255), (0, 110, 120))},
}

HEIM2 = {1, 2, 3, 4, 5, 6, 10}
HEIM1 = {16, 20, 21, 22, 23, 24, 25}


class Bild:
    def __init__(self, breite, hoehe, farbe):
        self.b, self.h = breite, hoehe
        self.px = [list(farbe) for _ in range(breite * hoehe)]

    def rechteck(self, x0, y0, x1, y1, farbe):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.b, x1)):
                self.px[y * self.b + x] = list(farbe)

    def kugel(self, cx, cy, r, mitte, rand):
        """A disc shaded from its colour in the middle to a darker rim."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r
                if d > 1 or not (0 <= x < self.b and 0 <= y < self.h):
                    continue
                t = d ** 2
                self.px[y * self.b + x] = [mitte[i] * (1 - t) + rand[i] * t for i in range(3)]

    def verkleinert(self, f):
        k = Bild(self.b // f, self.h // f, (0, 0, 0))
        for y in range(k.h):
            for x in range(k.b):
                s = [0.0, 0.0, 0.0]
                for dy in range(f):
                    zeile = (y * f + dy) * self.b + x * f
                    for dx in range(f):
                        p = self.px[zeile + dx]
                        s[0] += p[0]
                        s[1] += p[1]
                        s[2] += p[2]
                k.px[y * k.b + x] = [v / (f * f) for v in s]
        return k

    def png(self, datei):
        roh = bytearray()
        for y in range(self.h):
            roh.append(0)
            for x in range(self.b):
                roh.extend(max(0, min(255, round(v))) for v in self.px[y * self.b + x])

        def block(art, daten):
            kopf = struct.pack(">I", len(daten)) + art + daten
            return kopf + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF)

        with open(datei, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(block(b"IHDR", struct.pack(">IIBBBBB", self.b, self.h, 8, 2, 0, 0, 0)))
            f.write(block(b"IDAT", zlib.compress(bytes(roh), 9)))
            f.write(block(b"IEND", b""))


def linienfarbe(zellen):
    if zellen & HEIM2:
        return BLAU_LINIE
    if zellen & HEIM1:
        return ROT_LINIE
    return LINIE


def zeichne(brett, marken=None, zieher=1):
    marken = marken or {}
    z = FELD * SS
    r0 = RAND * SS
    bild = Bild(GROESSE * SS, GROESSE * SS, RAHMEN)
    bild.rechteck(r0 - 4 * SS, r0 - 4 * SS, r0 + 5 * z + 4 * SS, r0 + 5 * z + 4 * SS, HOLZ)

    # Each cell edge takes the colour of the home cells it borders, so the
    # two home areas stand out as on the real board.
    dicke = 3 * SS // 2 * 2
    for zeile in range(5):
        for spalte in range(6):
            links = {zeile * 5 + spalte} if spalte > 0 else set()
            rechts = {zeile * 5 + spalte + 1} if spalte < 5 else set()
            x = r0 + spalte * z
            y0 = r0 + zeile * z
            bild.rechteck(x - dicke // 2, y0 - dicke // 2, x + dicke // 2, y0 + z + dicke // 2,
                          linienfarbe(links | rechts))
    for zeile in range(6):
        for spalte in range(5):
            oben = {(zeile - 1) * 5 + spalte + 1} if zeile > 0 else set()
            unten = {zeile * 5 + spalte + 1} if zeile < 5 else set()
            y = r0 + zeile * z
            x0 = r0 + spalte * z
            bild.rechteck(x0 - dicke // 2, y - dicke // 2, x0 + z + dicke // 2, y + dicke // 2,
                          linienfarbe(oben | unten))

    reihen = brett.split("/")
    for zeile, reihe in enumerate(reihen):
        for spalte, zeichen in enumerate(reihe):
            cx = r0 + spalte * z + z / 2
            cy = r0 + zeile * z + z / 2
            if zeichen in "12":
                bild.kugel(cx, cy, z * 0.40, *(ROT if zeichen == "1" else BLAU))
            zelle = zeile * 5 + spalte + 1
            for m in marken.get(zelle, ""):
                if m == "s":
                    bild.kugel(cx, cy, z * 0.13, *MARKE[zieher]["s"])
                elif m in "hx":
                    bild.kugel(cx, cy, z * 0.15, *MARKE[zieher]["h"])
                elif m == "k":
                    a = z * 0.5 - 2 * SS
                    for d, farbe in ((0, (90, 60, 40)), (SS, (200, 200, 205)), (3 * SS, (90, 80, 70))):
                        w = SS if d != SS else 2 * SS
                        x0, y0, x1, y1 = int(cx - a + d), int(cy - a + d), int(cx + a - d), int(cy + a - d)
                        bild.rechteck(x0, y0, x1, y0 + w, farbe)
                        bild.rechteck(x0, y1 - w, x1, y1, farbe)
                        bild.rechteck(x0, y0, x0 + w, y1, farbe)
                        bild.rechteck(x1 - w, y0, x1, y1, farbe)
    return bild.verkleinert(SS)


START = "22222/2...2/...../1...1/11111"


def klassisch_gezogen(zuege):
    """The start position after steps under the classic rules, each a
    diagonal step onto an empty point, so the picture is one a game reaches."""
    felder = list(START.replace("/", ""))
    for von, nach in zuege:
        z1, s1 = divmod(von - 1, 5)
        z2, s2 = divmod(nach - 1, 5)
        assert abs(z1 - z2) == 1 and abs(s1 - s2) == 1, (von, nach)
        assert felder[von - 1] in "12" and felder[nach - 1] == ".", (von, nach)
        felder[nach - 1], felder[von - 1] = felder[von - 1], "."
    return "/".join("".join(felder[i:i + 5]) for i in range(0, 25, 5))


BILDER = {
    # The start position.
    "start.png": (START, {}, 1),
    # Classic rules: a selected stone may step only diagonally.
    "klassisch.png": ("22222/2...2/..1../1...1/1.111",
                      {13: "s", 7: "h", 9: "h", 17: "h", 19: "h"}, 1),
    # Extended rules: all eight neighbours.
    "erweitert.png": ("22222/2...2/..1../1...1/1.111",
                      {13: "s", 7: "h", 8: "h", 9: "h", 12: "h", 14: "h", 17: "h", 18: "h", 19: "h"},
                      1),
    # Exchange: the blue stone on 7 may be exchanged, those on home points 2, 3, 4 not.
    "tausch.png": ("22222/.21.2/...../1...1/1.111",
                   {8: "s", 7: "x", 9: "h", 12: "h", 13: "h", 14: "h"}, 1),
    # Player 1 has taken all home points of player 2.
    "sieg.png": ("11111/1...1/..2../2...2/22.22", {}, 1),
    # Player 2 at the keyboard, after red's first step 20 -> 14: the frame
    # marks the cursor on the selected stone, the hints its diagonal steps.
    "tastatur.png": (klassisch_gezogen([(20, 14)]), {3: "sk", 7: "h", 9: "h"}, 2),
}

if __name__ == "__main__":
    import pathlib

    ziel = pathlib.Path(__file__).resolve().parents[2] / "assets" / "hilfe"
    for datei, (brett, marken, zieher) in BILDER.items():
        zeichne(brett, marken, zieher).png(str(ziel / datei))
        print(ziel / datei)
