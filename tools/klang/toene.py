#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the four sound effects of the game from sine partials, filtered
noise and a small room reverb, and writes them as 44100 Hz, 16-bit mono wave
files:

    ton1.wav  a stone is selected: a short, soft tap
    ton2.wav  a move: a stone set down on a wooden board
    ton3.wav  the computer has won: a gentle falling vibraphone phrase
    ton4.wav  a person has won: a short, bright brass fanfare

    python3 tools/klang/toene.py [target folder, default assets/]

Only the standard library is used; the noise is seeded, so the output is the
same on every run.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TAU = 2 * math.pi


def stille(sekunden):
    return [0.0] * int(sekunden * RATE)


def teilton(puffer, beginn, frequenz, staerke, abklingen, anschlag=0.001,
            dauer=None, freigabe=0.05, tremolo=None):
    """Adds a decaying sine: exponential decay with time constant `abklingen`,
    a short linear attack, and optionally a note length after which it is
    released quickly, and an amplitude tremolo (rate Hz, depth)."""
    start = int(beginn * RATE)
    ende = len(puffer) if dauer is None else min(len(puffer), start + int((dauer + 6 * freigabe) * RATE))
    w = TAU * frequenz / RATE
    for i in range(start, ende):
        t = (i - start) / RATE
        h = staerke * math.exp(-t / abklingen)
        if t < anschlag:
            h *= t / anschlag
        if dauer is not None and t > dauer:
            h *= math.exp(-(t - dauer) / freigabe)
        if tremolo:
            h *= 1 - tremolo[1] * (0.5 - 0.5 * math.cos(TAU * tremolo[0] * t))
        puffer[i] += h * math.sin(w * (i - start))


def bandpass(signal, mitte, guete):
    """RBJ biquad band-pass (0 dB peak gain)."""
    w0 = TAU * mitte / RATE
    alpha = math.sin(w0) / (2 * guete)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w0), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    aus = []
    for x in signal:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        aus.append(y)
    return aus


def tiefpass(signal, grenze):
    """RBJ biquad low-pass, Q = 0.707."""
    w0 = TAU * grenze / RATE
    alpha = math.sin(w0) / (2 * 0.7071)
    c = math.cos(w0)
    a0 = 1 + alpha
    b0 = b2 = (1 - c) / 2 / a0
    b1 = (1 - c) / a0
    a1, a2 = -2 * c / a0, (1 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    aus = []
    for x in signal:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        aus.append(y)
    return aus


def rauschstoss(puffer, beginn, dauer, staerke, abklingen, mitte, guete, zufall):
    """A burst of band-passed noise: the contact of two hard surfaces."""
    n = int(dauer * RATE)
    roh = [zufall.uniform(-1, 1) * math.exp(-(i / RATE) / abklingen) for i in range(n)]
    start = int(beginn * RATE)
    for i, x in enumerate(bandpass(roh, mitte, guete)):
        if start + i < len(puffer):
            puffer[start + i] += staerke * x


def hall(signal, anteil, raum=0.78, daempfung=0.35, nachhall=0.6):
    """A small mono room after Schroeder: parallel damped combs, then two
    all-passes. `nachhall` seconds of tail are appended."""
    signal = signal + [0.0] * int(nachhall * RATE)
    nass = [0.0] * len(signal)
    for laenge in (1116, 1188, 1277, 1356):
        puffer = [0.0] * laenge
        pos, gefiltert = 0, 0.0
        for i, x in enumerate(signal):
            y = puffer[pos]
            gefiltert = y * (1 - daempfung) + gefiltert * daempfung
            puffer[pos] = x + gefiltert * raum
            pos = (pos + 1) % laenge
            nass[i] += y
    for laenge in (556, 441):
        puffer = [0.0] * laenge
        pos = 0
        for i, x in enumerate(nass):
            b = puffer[pos]
            puffer[pos] = x + b * 0.5
            nass[i] = b - x
            pos = (pos + 1) % laenge
    return [x + anteil * 0.25 * y for x, y in zip(signal, nass)]


def ausklingen(signal, dauer):
    """Fades the dry signal out over its last `dauer` seconds, so that a
    buffer that ends while a note still rings does not end in a click."""
    n = int(dauer * RATE)
    for i in range(n):
        signal[len(signal) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * i / n)
    return signal


def fertig(signal, spitze, ausblenden=0.02):
    """Trims the silent end, fades the last samples and scales to a peak."""
    groesste = max(abs(x) for x in signal)
    ende = len(signal)
    while ende > 0 and abs(signal[ende - 1]) < groesste * 0.002:
        ende -= 1
    signal = signal[:ende]
    n = min(len(signal), int(ausblenden * RATE))
    for i in range(n):
        signal[len(signal) - 1 - i] *= i / n
    return [x * spitze / groesste for x in signal]


def schreibe(pfad, signal):
    with wave.open(pfad, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, round(x * 32767))))
                               for x in signal))


def auswahl_klick(zufall):
    """Selecting a stone: a light tap of a fingertip on a small hard stone."""
    s = stille(0.1)
    rauschstoss(s, 0, 0.004, 0.22, 0.0008, 2600, 1.2, zufall)
    teilton(s, 0, 640, 0.30, 0.016, anschlag=0.0012)
    teilton(s, 0, 1480, 0.45, 0.011, anschlag=0.0010)
    teilton(s, 0, 2950, 0.15, 0.006, anschlag=0.0008)
    s = tiefpass(s, 5000)
    return fertig(hall(s, 0.12, raum=0.6, nachhall=0.06), 0.35, 0.01)


def holz_setzen(zufall):
    """A move: a stone set down on a wooden board, with the small second
    contact of the stone settling."""
    s = stille(0.3)
    moden = [(190, 0.9, 0.045), (410, 0.6, 0.034), (780, 0.45, 0.024), (1230, 0.30, 0.016),
             (1890, 0.20, 0.011), (2710, 0.10, 0.007)]
    for beginn, staerke, verstimmung in ((0.0, 1.0, 1.0), (0.031, 0.28, 1.015)):
        rauschstoss(s, beginn, 0.008, 0.9 * staerke, 0.0018, 1700, 0.8, zufall)
        for f, a, d in moden:
            teilton(s, beginn, f * verstimmung, a * staerke, d, anschlag=0.0008)
        teilton(s, beginn, 96, 0.5 * staerke, 0.028, anschlag=0.002)
    s = tiefpass(s, 7000)
    return fertig(hall(s, 0.35, raum=0.72, nachhall=0.2), 0.6)


def vibraphon(s, beginn, note, staerke, abklingen, tremolo=None):
    f = 440 * 2 ** ((note - 69) / 12)
    teilton(s, beginn, f, staerke, abklingen, anschlag=0.002, tremolo=tremolo)
    teilton(s, beginn, 4 * f, 0.18 * staerke, abklingen / 8, anschlag=0.001)
    teilton(s, beginn, 10 * f, 0.04 * staerke, 0.02, anschlag=0.0008)


def computer_gewinnt(zufall):
    """The computer has won: a soft phrase falling through C minor to a low,
    trembling chord; sympathetic rather than mocking."""
    s = stille(2.0)
    for beginn, note in ((0.0, 79), (0.15, 77), (0.30, 75), (0.48, 74)):  # G5 F5 Eb5 D5
        vibraphon(s, beginn, note, 0.55, 0.35)
    for note, staerke in ((72, 0.6), (67, 0.3), (63, 0.28), (60, 0.3)):   # C5 G4 Eb4 C4
        vibraphon(s, 0.72, note, staerke, 0.6, tremolo=(5.5, 0.35))
    return fertig(hall(ausklingen(s, 0.5), 0.5, nachhall=0.3), 0.6)


def blech(s, beginn, note, dauer, staerke):
    """A brass tone: band-limited harmonics that grow brighter as the tone
    swells, a small push and a slight scoop in pitch at the attack, two voices
    a few cents apart, and vibrato on held notes."""
    f0 = 440 * 2 ** ((note - 69) / 12)
    start = int(beginn * RATE)
    laenge = int((dauer + 0.25) * RATE)
    obertoene = max(1, min(24, int(9000 / f0)))
    for cent in (-5, 5):
        f = f0 * 2 ** (cent / 1200)
        phase = 0.0
        for i in range(laenge):
            if start + i >= len(s):
                break
            t = i / RATE
            if t < 0.03:
                h = t / 0.03 * 1.15
            elif t < 0.09:
                h = 1.15 - 0.15 * (t - 0.03) / 0.06
            else:
                h = 1.0
            if t > dauer:
                h *= math.exp(-(t - dauer) / 0.06)
            # Players lip up into the note, then add vibrato once it is held.
            tonhoehe = 1 - 0.012 * math.exp(-t / 0.012)
            if t > 0.25:
                tonhoehe += 0.004 * math.sin(TAU * 5.5 * t) * min(1.0, (t - 0.25) / 0.2)
            phase += TAU * f * tonhoehe / RATE
            hell = 0.75 - 0.35 * min(h, 1.0)
            wert = 0.0
            for k in range(1, obertoene + 1):
                wert += math.sin(k * phase) * math.exp(-(k - 1) * hell) / k
            s[start + i] += 0.5 * staerke * h * wert


def mensch_gewinnt(zufall):
    """A person has won: a triplet call, a rising C major line and a held,
    bright chord with a glockenspiel sparkle."""
    s = stille(1.9)
    for beginn, note, dauer, staerke in ((0.0, 67, 0.08, 0.5), (0.1, 67, 0.08, 0.45),
                                         (0.2, 67, 0.08, 0.5), (0.3, 72, 0.2, 0.6),
                                         (0.54, 76, 0.11, 0.55), (0.68, 79, 0.11, 0.6)):
        blech(s, beginn, note, dauer, staerke)
    for note, staerke in ((60, 0.35), (72, 0.45), (76, 0.4), (79, 0.4), (84, 0.45)):
        blech(s, 0.82, note, 0.85, staerke)
    for beginn, note in ((0.82, 96), (0.9, 100)):
        f = 440 * 2 ** ((note - 69) / 12)
        teilton(s, beginn, f, 0.08, 0.4, anschlag=0.001)
        teilton(s, beginn, 2.76 * f, 0.02, 0.1, anschlag=0.001)
    s = tiefpass(s, 10000)
    return fertig(hall(s, 0.45, nachhall=0.45), 0.6)


def main():
    ziel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    zufall = random.Random(7)
    for name, erzeuger in (("ton1.wav", auswahl_klick), ("ton2.wav", holz_setzen),
                           ("ton3.wav", computer_gewinnt), ("ton4.wav", mensch_gewinnt)):
        schreibe(os.path.join(ziel, name), erzeuger(zufall))


if __name__ == "__main__":
    main()
