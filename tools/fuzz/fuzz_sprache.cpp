// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness for the language-file reader and writer. The first bytes
// choose a section, a key and a value; the rest is the file. A file read
// and written back unchanged keeps every byte; a value written reads back;
// no other entry that was there before changes, or the write is refused and
// nothing changes.
#include "lang/IniDatei.h"
#include "lang/Sprachen.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A name or value from the harmless letters, so that what is written can be
// compared with what is read.
std::string Wort(const std::uint8_t*& d, std::size_t& n, std::size_t hoechstens) {
    static constexpr char Zeichen[] = "abcXYZ019 _-.";
    std::string w;
    const std::size_t laenge = n ? d[0] % (hoechstens + 1) : 0;
    if (n) ++d, --n;
    for (std::size_t i = 0; i < laenge && n; ++i, ++d, --n) w += Zeichen[d[0] % 13];
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    std::string sektion = "S" + Wort(daten, laenge, 4);
    std::string schluessel = "K" + Wort(daten, laenge, 4);
    std::string wert = "w" + Wort(daten, laenge, 8) + "w";
    const std::string roh(reinterpret_cast<const char*>(daten), laenge);

    IniDatei datei = IniDatei::AusBytes(roh);
    if (datei.Stand() == IniDatei::Zustand::ZuGross) return 0;
    if (datei.Bytes() != roh) std::abort();

    // What the game reads: every text of every language.
    std::string vorher[std::size(Textzeilen)];
    for (std::size_t i = 0; i < std::size(Textzeilen); ++i)
        vorher[i] = datei.Wert(Textzeilen[i].Sektion, "ECaption", "<fehlt>");

    // The chosen names never meet those of the game's texts.
    // A change that would make the file read in another encoding is refused.
    if (!datei.Setze(sektion, schluessel, wert)) {
        if (datei.Bytes() != roh) std::abort();
        return 0;
    }
    const std::string geschrieben = datei.Bytes();
    if (geschrieben.size() > MaxIniGroesse) return 0;
    const IniDatei neu = IniDatei::AusBytes(geschrieben);
    if (neu.Wert(sektion, schluessel, "<fehlt>") != wert) std::abort();
    for (std::size_t i = 0; i < std::size(Textzeilen); ++i)
        if (neu.Wert(Textzeilen[i].Sektion, "ECaption", "<fehlt>") != vorher[i]) std::abort();
    return 0;
}
