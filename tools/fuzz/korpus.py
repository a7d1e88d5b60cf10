#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed files of the tournament-file fuzzer into
tests/unit/files/korpus/. The name of each file says what reading it must
give: ok-* loads, kurz-* is a failed read, falsch-* holds wrong data. The
test PruefeTurnierDaten.Korpus checks exactly that."""
import os
import random
import struct
import sys

ORDNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                      "tests", "unit", "files", "korpus")


def bild(zeilen):
    """Board values 0..25 from a five-row picture such as '22222/2...2/...'."""
    zellen = zeilen.replace("/", "")
    assert len(zellen) == 25
    return [-1] + [int(c) if c in "12" else 0 for c in zellen]


def kurz(text, kapazitaet, fuellung=b"\0"):
    daten = text.encode("cp1252")
    return bytes([len(daten)]) + daten + fuellung * (kapazitaet - len(daten))


def datensatz(brett="22222/2...2/...../1...1/11111", am_zug=1, gegner=0,
              name1="Spieler", name2="Computer", optionen=(1, 1, 0), spiel_nr=1,
              punkte=(0, 0), regel=0, flags=(0, 0, 0), zeitmodus=0, zeitlimit=0,
              restzeiten=(0, 0), reserviert=bytes(6), fuellung=bytes(3)):
    """The 168 bytes of a tournament record, field by field."""
    b = kurz("WU-PE", 5) + reserviert
    b += struct.pack("<26i", *bild(brett))
    b += bytes([am_zug, gegner]) + kurz(name1, 10) + kurz(name2, 10)
    b += bytes(optionen) + bytes([spiel_nr]) + struct.pack("<HH", *punkte)
    b += bytes([regel]) + bytes(flags) + bytes([zeitmodus]) + fuellung
    b += struct.pack("<iii", zeitlimit, *restzeiten)
    assert len(b) == 168
    return b


def aendere(daten, stelle, neu):
    return daten[:stelle] + neu + daten[stelle + len(neu):]


def main():
    os.makedirs(ORDNER, exist_ok=True)
    start = datensatz()
    mitte = datensatz(brett="2.2../.1212/21.1./.2.1./1.2.1", am_zug=2, gegner=1,
                      name1="Jürgen", name2="Anna-Maria", optionen=(1, 0, 1), spiel_nr=7,
                      punkte=(3, 65535), regel=2, flags=(1, 0, 1), zeitmodus=2,
                      zeitlimit=300, restzeiten=(125, 0), reserviert=b"\xa0\xa1\xa2\xa3\xa4\xa5",
                      fuellung=b"\xf0\xf1\xf2")
    zufall = random.Random(1)
    dateien = {
        "ok-start.SAV": start,
        "ok-mitte.SAV": mitte,
        "ok-pro-zug.SAV": datensatz(gegner=1, name2="Spieler 2", regel=1, flags=(1, 1, 1),
                                    zeitmodus=1, zeitlimit=10, restzeiten=(3, 10)),
        "ok-anhang.SAV": mitte + bytes(range(256)),
        "kurz-leer.SAV": b"",
        "kurz-167.SAV": mitte[:167],
        "kurz-kennung.SAV": b"\x05WU-PE",
        "falsch-klein.SAV": aendere(mitte, 1, b"wu-pe"),
        "falsch-laenge4.SAV": aendere(mitte, 0, b"\x04"),
        "falsch-laenge6.SAV": aendere(mitte, 0, b"\x06"),
        "falsch-name11.SAV": aendere(mitte, 118, b"\x0b"),
        "falsch-amzug3.SAV": aendere(mitte, 116, b"\x03"),
        "falsch-gegner2.SAV": aendere(mitte, 117, b"\x02"),
        "falsch-regel3.SAV": aendere(mitte, 148, b"\x03"),
        "falsch-zeitmodus3.SAV": aendere(mitte, 152, b"\x03"),
        "falsch-brett0.SAV": aendere(mitte, 12, struct.pack("<i", 0)),
        "falsch-acht-steine.SAV": aendere(mitte, 12 + 4 * 2, struct.pack("<i", 1)),
        "falsch-stein-gross.SAV": aendere(mitte, 12 + 4 * 2, struct.pack("<i", 0x10000)),
        "falsch-zeit-computer.SAV": aendere(mitte, 117, b"\x00"),
        "falsch-restzeit.SAV": aendere(mitte, 160, struct.pack("<i", -1)),
        "falsch-erweitert-ohne-tausch.SAV": datensatz(regel=1, flags=(1, 1, 0)),
        "falsch-klassisch-mit-senkrecht.SAV": datensatz(regel=0, flags=(1, 0, 0)),
        "falsch-kein-zug.SAV": datensatz(brett="22222/21112/.1.1./...../1...1", am_zug=2),
        "falsch-heim-genommen.SAV": datensatz(brett="111.1/1...1/..1../2...2/22222"),
        "falsch-zufall.SAV": b"\x05WU-PE" + bytes(zufall.randrange(256) for _ in range(162)),
        "falsch-text.SAV": b"Dies ist keine Turnierdatei.\n" * 8,
    }
    for name, daten in dateien.items():
        with open(os.path.join(ORDNER, name), "wb") as f:
            f.write(daten)
    print(f"{len(dateien)} files in {os.path.normpath(ORDNER)}", file=sys.stderr)


if __name__ == "__main__":
    main()
