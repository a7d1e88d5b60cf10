#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the background music "sound.mid": a calm piece in F major of about
one and a half minutes (32 bars, form A A' B A'') for flute, clarinet,
vibraphone, nylon guitar, strings and acoustic bass, all General MIDI
instruments that sound well with the TimGM6mb soundfont. The last bar leads
back into the first, and every note has died away by the last tick, so the
piece loops without a seam.

    python3 tools/klang/musik.py [target file, default assets/sound.mid]
"""
import os
import random
import struct
import sys

TPQ = 480  # ticks per quarter note
BEAT = TPQ
BAR = 4 * BEAT
TEMPO_BPM = 76
BARS = 32
END = BARS * BAR
# Every note is released half a beat before the loop point: FluidSynth cuts
# the voices still sounding when it starts over, which would click.
RELEASED_BY = END - BEAT // 2

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'Bb5' -> MIDI note number (C4 = 60)."""
    letter, rest = name[0], name[1:]
    p = NAMES[letter]
    while rest and rest[0] in "b#":
        p += -1 if rest[0] == "b" else 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + p


# Chord symbols -> pitch classes.
QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "m7": (0, 3, 7, 10), "7": (0, 4, 7, 10),
           "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10)}


def chord(symbol):
    root = NAMES[symbol[0]]
    rest = symbol[1:]
    if rest.startswith("b"):
        root, rest = root - 1, rest[1:]
    bass = None
    if "/" in rest:
        rest, b = rest.split("/")
        bass = NAMES[b[0]] - (1 if b[1:] == "b" else 0)
    return root % 12, [(root + i) % 12 for i in QUALITY[rest]], (bass if bass is not None else root) % 12


# One or two chords per bar.
HARMONY = [
    # A
    ["F"], ["Dm7"], ["Bbmaj7"], ["Csus4", "C"], ["F"], ["Am7"], ["Bb"], ["C7sus4", "C7"],
    # A'
    ["F"], ["Dm7"], ["Gm7"], ["C7"], ["Am7"], ["Dm7"], ["Gm7", "C7"], ["F"],
    # B
    ["Bb"], ["C"], ["Am7"], ["Dm7"], ["Gm7"], ["C"], ["Fmaj7"], ["Bb", "C7"],
    # A''
    ["F"], ["Dm7"], ["Bbmaj7"], ["C"], ["F/A", "Bb"], ["Gm7"], ["C7sus4"], ["C7"],
]

# The tune, bar by bar: (note or 'r', length in beats).
A1 = [
    [("C5", 1.5), ("F5", .5), ("A5", 1), ("G5", 1)],
    [("F5", 1.5), ("E5", .5), ("D5", 2)],
    [("D5", 1), ("F5", 1), ("Bb5", 1), ("A5", 1)],
    [("G5", 3), ("r", 1)],
    [("C5", 1.5), ("F5", .5), ("A5", 1), ("C6", 1)],
    [("C6", 1.5), ("Bb5", .5), ("A5", 1), ("G5", 1)],
    [("F5", 1.5), ("G5", .5), ("D5", 2)],
    [("F5", 1), ("G5", .5), ("F5", .5), ("E5", 2)],
]
A2 = [
    [("A5", 1.5), ("G5", .5), ("F5", 1), ("A5", 1)],
    [("C6", 1.5), ("A5", .5), ("F5", 2)],
    [("Bb5", 1), ("A5", 1), ("G5", 1), ("F5", 1)],
    [("E5", 1.5), ("F5", .5), ("G5", 2)],
    [("A5", 1), ("G5", .5), ("A5", .5), ("C6", 2)],
    [("A5", 1), ("F5", 1), ("D5", 1), ("F5", 1)],
    [("G5", 1.5), ("F5", .5), ("E5", 1), ("G5", 1)],
    [("F5", 3), ("r", 1)],
]
B = [
    [("D6", 1.5), ("C6", .5), ("Bb5", 1), ("F5", 1)],
    [("C6", 1.5), ("Bb5", .5), ("G5", 2)],
    [("A5", 1.5), ("G5", .5), ("E5", 1), ("C5", 1)],
    [("D5", 1), ("F5", 1), ("A5", 1), ("C6", 1)],
    [("Bb5", 1.5), ("A5", .5), ("G5", 1), ("F5", 1)],
    [("E5", 1), ("G5", 1), ("C6", 2)],
    [("A5", 1.5), ("G5", .5), ("F5", 1), ("E5", 1)],
    [("F5", 1), ("D5", 1), ("E5", 1), ("G5", 1)],
]
A3 = [
    [("C5", 1.5), ("F5", .5), ("A5", 1), ("G5", 1)],
    [("F5", 1.5), ("E5", .5), ("D5", 2)],
    [("D5", 1), ("F5", 1), ("Bb5", 1), ("D6", 1)],
    [("C6", 3), ("r", 1)],
    [("A5", 1.5), ("G5", .5), ("F5", 1), ("D5", 1)],
    [("G5", 1.5), ("Bb5", .5), ("A5", 1), ("G5", 1)],
    [("F5", 2), ("G5", 1), ("Bb5", 1)],
    [("G5", 2), ("E5", 1), ("r", 1)],
]

# Channels: (program, volume, pan, reverb, chorus).
FLOETE, GITARRE, STREICHER, BASS, VIBRAPHON, KLARINETTE = range(6)
INSTRUMENTE = {
    FLOETE: (73, 96, 60, 70, 0),
    GITARRE: (24, 92, 44, 50, 20),
    STREICHER: (49, 80, 84, 80, 40),
    BASS: (32, 96, 64, 30, 0),
    VIBRAPHON: (11, 84, 72, 70, 10),
    KLARINETTE: (71, 88, 60, 65, 0),
}

zufall = random.Random(1987)


class Spur:
    def __init__(self):
        self.ereignisse = []  # (tick, order, bytes)

    def note(self, kanal, start, dauer, note, staerke, locker=True):
        if locker and start % BAR:
            start += zufall.randint(-6, 6)
        staerke = max(1, min(127, staerke + zufall.randint(-5, 5)))
        start = max(0, start)
        if start >= RELEASED_BY:
            return
        ende = min(RELEASED_BY, start + max(1, dauer))
        self.ereignisse.append((start, 1, bytes([0x90 | kanal, note, staerke])))
        self.ereignisse.append((ende, 0, bytes([0x80 | kanal, note, 0])))

    def regler(self, kanal, tick, nummer, wert):
        self.ereignisse.append((tick, 1, bytes([0xB0 | kanal, nummer, wert])))


def melodie(spur, kanal, takte, erster, staerke, verdopplung=None):
    for i, takt in enumerate(takte):
        t = (erster + i) * BAR
        for name, laenge in takt:
            dauer = int(laenge * BEAT)
            if name != "r":
                # Longer notes lean a little louder, as a player would phrase them.
                s = staerke + int(6 * min(laenge, 2)) - (4 if (t % BAR) else 0)
                spur.note(kanal, t, int(dauer * 0.96), pitch(name), s)
                if verdopplung is not None:
                    spur.note(verdopplung, t, dauer, pitch(name) - 12, s - 16)
            t += dauer


def stimme(toene, vorher, tief, hoch):
    """The voicing of the chord tones in [tief, hoch] closest to the last one."""
    kandidaten = []
    for basis in range(tief, hoch + 1):
        if basis % 12 not in toene:
            continue
        noten = [basis]
        for pc in toene:
            if pc == basis % 12:
                continue
            n = basis + (pc - basis) % 12
            noten.append(n)
        noten.sort()
        if noten[-1] <= hoch:
            kandidaten.append(noten)
    if not vorher:
        return kandidaten[len(kandidaten) // 2]
    return min(kandidaten, key=lambda v: sum(abs(a - b) for a, b in zip(v, vorher)) +
               abs(len(v) - len(vorher)) * 3)


def begleitung(spur):
    vorher = None
    for takt, akkorde in enumerate(HARMONY):
        teil = takt // 8  # 0 A, 1 A', 2 B, 3 A''
        laenge = BAR // len(akkorde)
        for j, symbol in enumerate(akkorde):
            t = takt * BAR + j * laenge
            grund, toene, bass = chord(symbol)
            v = stimme(toene, vorher, 53, 70)
            vorher = v

            # Strings: held chords, a little fuller in the middle part.
            s = 42 + (10 if teil == 2 else 0) + (4 if teil == 3 else 0)
            for n in v:
                spur.note(STREICHER, t, laenge - 10, n, s, locker=False)

            # Guitar: eighth-note arpeggio from the bass note up through the
            # voicing; notes ring on like open strings.
            tief = 40 + (bass - 40) % 12
            muster = [tief, v[0], v[1], v[2], v[-1], v[2], v[1], v[0]]
            achtel = BEAT // 2
            for k in range(laenge // achtel):
                n = muster[k % len(muster)] if laenge == BAR else muster[[0, 1, 2, 3][k % 4]]
                akzent = 8 if k == 0 else (3 if k % 2 == 0 else 0)
                spur.note(GITARRE, t + k * achtel, achtel * 3, n, 50 + akzent)

            # Bass: root, then the fifth; in the middle part a walking step
            # towards the next chord.
            b = 33 + (bass - 33) % 12
            if laenge == BAR:
                if teil == 2:
                    naechster = chord(HARMONY[(takt + 1) % BARS][0])[2]
                    ziel = 33 + (naechster - 33) % 12
                    schritt = ziel - 1 if ziel - 1 != b else ziel + 2
                    spur.note(BASS, t, 2 * BEAT - 30, b, 78)
                    spur.note(BASS, t + 2 * BEAT, BEAT - 30, b + 7, 70)
                    spur.note(BASS, t + 3 * BEAT, BEAT - 30, schritt, 66)
                else:
                    spur.note(BASS, t, 3 * BEAT - 30, b, 78)
                    spur.note(BASS, t + 3 * BEAT, BEAT - 30, b + 7, 66)
            else:
                spur.note(BASS, t, laenge - 30, b, 76)


def schreibe(pfad):
    spur = Spur()
    for kanal, (programm, lautstaerke, pan, hall, chor) in INSTRUMENTE.items():
        spur.ereignisse.append((0, 0, bytes([0xC0 | kanal, programm])))
        spur.regler(kanal, 0, 7, lautstaerke)
        spur.regler(kanal, 0, 10, pan)
        spur.regler(kanal, 0, 91, hall)
        spur.regler(kanal, 0, 93, chor)
        spur.regler(kanal, 0, 11, 127)

    melodie(spur, FLOETE, A1, 0, 64)
    melodie(spur, FLOETE, A2, 8, 66)
    melodie(spur, KLARINETTE, B, 16, 70)
    melodie(spur, FLOETE, A3, 24, 66, verdopplung=VIBRAPHON)
    begleitung(spur)

    tempo = 60_000_000 // TEMPO_BPM
    kopf = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
            (0, 0, b"\xff\x59\x02\xff\x00")]  # one flat: F major
    ereignisse = sorted(kopf + spur.ereignisse, key=lambda e: (e[0], e[1]))
    daten = bytearray()
    letzte = 0
    for tick, _, nachricht in ereignisse:
        daten += vlq(tick - letzte) + nachricht
        letzte = tick
    # The end of the track falls exactly on the end of the last bar: that is
    # where the loop starts again.
    daten += vlq(END - letzte) + b"\xff\x2f\x00"
    with open(pfad, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TPQ))
        f.write(b"MTrk" + struct.pack(">I", len(daten)) + daten)


def vlq(n):
    teile = [n & 0x7F]
    n >>= 7
    while n:
        teile.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(teile))


if __name__ == "__main__":
    ziel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "sound.mid")
    schreibe(ziel)
