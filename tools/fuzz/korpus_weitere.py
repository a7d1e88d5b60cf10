#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed files of the music, language-file and code-page fuzzers
into tests/unit/sound/korpus, tests/unit/lang/korpus and
tests/unit/game/korpus. The tests run every seed through its harness."""
import os
import shutil
import struct
import sys

WURZEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def ordner(teil):
    pfad = os.path.normpath(os.path.join(WURZEL, teil))
    os.makedirs(pfad, exist_ok=True)
    return pfad


def kopf(format_, spuren, teilung, laenge=6):
    return b"MThd" + struct.pack(">IHHH", laenge, format_, spuren, teilung)


def spur(ereignisse, mehr=0):
    return b"MTrk" + struct.pack(">I", len(ereignisse) + mehr) + ereignisse


NOTE = bytes([0x00, 0x90, 0x45, 0x70, 0x60, 0x80, 0x45, 0x00])
SCHLUSS = bytes([0x00, 0xFF, 0x2F, 0x00])
TEMPO = bytes([0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20])


def vor_note(ereignis):
    return kopf(0, 1, 96) + spur(ereignis + NOTE + SCHLUSS)


def midi():
    z = ordner("tests/unit/sound/korpus")
    dateien = {
        "note.mid": kopf(0, 1, 96) + spur(NOTE + SCHLUSS),
        "format1.mid": kopf(1, 2, 480) + spur(TEMPO + SCHLUSS) + spur(NOTE + SCHLUSS),
        "sysex.mid": vor_note(bytes([0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xC0, 0x05])),
        "tonart3.mid": vor_note(bytes([0x00, 0xFF, 0x59, 0x03, 0, 0, 1])),
        "takt3.mid": vor_note(bytes([0x00, 0xFF, 0x58, 0x03, 4, 2, 24])),
        "smpte4.mid": vor_note(bytes([0x00, 0xFF, 0x54, 0x04, 0, 0, 0, 0])),
        "escape.mid": vor_note(bytes([0x00, 0xF7, 0x01, 0xF8])),
        "zweiundvierzig.mid": bytes.fromhex(
            "4d546864000000060000000101e04d54726b0000001400ff5903000001"
            "00903c608360803c0000ff2f00"),
        "null-ticks.mid": kopf(0, 1, 96) + spur(bytes([0x00, 0x90, 0x45, 0x70, 0x00, 0x80,
                                                       0x45, 0x00]) + SCHLUSS),
        "leere-spur.mid": kopf(0, 1, 96) + spur(b""),
        "teilung0.mid": kopf(0, 1, 0) + spur(NOTE + SCHLUSS),
        "tempo0.mid": vor_note(bytes([0x00, 0xFF, 0x51, 0x03, 0, 0, 0])),
        "format2.mid": kopf(2, 1, 96) + spur(NOTE + SCHLUSS),
        "ohne-ende.mid": kopf(0, 1, 96) + spur(NOTE),
        "zu-lang.mid": kopf(0, 1, 96) + spur(NOTE + SCHLUSS, 10),
        "lange-pause.mid": kopf(0, 1, 1) + spur(bytes([0x8F, 0xFF, 0xFF, 0x7F, 0x90, 0x45,
                                                       0x70]) + SCHLUSS),
    }
    for name, daten in dateien.items():
        with open(os.path.join(z, name), "wb") as f:
            f.write(daten)
    shutil.copy(os.path.join(WURZEL, "assets", "sound.mid"), os.path.join(z, "spiel.mid"))
    return len(dateien) + 1


def sprache():
    z = ordner("tests/unit/lang/korpus")
    # Three bytes choose empty section, key and value names; the file follows.
    wahl = b"\x00\x00\x00"
    with open(os.path.join(WURZEL, "assets", "sprache.ini"), "rb") as f:
        echt = f.read()
    dateien = {
        "spiel.ini": wahl + echt,
        "bom-cp1252.ini": wahl + b"\xEF\xBB\xBF[Sprache]\r\nAktuell=Zur\xFCck\r\n",
        "bom-utf8.ini": wahl + b"\xEF\xBB\xBF[Zurueck]\r\nECaption=Zur\xC3\xBCck\r\n",
        "unordentlich.ini": b"\x02ab\x01c\x03xyz" + b"; x\n  [ S ] \nK = \"v\" \n[s]\nK=2\n"
                            b"[Spiel\r\n=leer\r\nohne\r\n[Hilfe]\nECaption='a'",
        "ohne-ende.ini": wahl + b"[Sa]\r\nKa=1",
        "leer.ini": wahl,
    }
    for name, daten in dateien.items():
        with open(os.path.join(z, name), "wb") as f:
            f.write(daten)
    return len(dateien)


def codepage():
    z = ordner("tests/unit/game/korpus")
    dateien = {
        "alle-bytes": bytes(range(256)),
        "utf8": "Jürgen € œ ’ \u0081 中 😀".encode("utf-8"),
        "kaputt-utf8": b"\xC3\x28\xE2\x82\xF0\x9F\x98\xED\xA0\x80\xC0\x80",
    }
    for name, daten in dateien.items():
        with open(os.path.join(z, name), "wb") as f:
            f.write(daten)
    return len(dateien)


def main():
    n = midi() + sprache() + codepage()
    print(f"{n} seed files written", file=sys.stderr)


if __name__ == "__main__":
    main()
