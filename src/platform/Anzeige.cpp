// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Anzeige.h"

#include <QScreen>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

// Answers two questions about the surroundings: whether a screen has enough lines and colour
// depth, and whether a folder lies on a CD. The CD check reads the kernel's mount table, decodes
// each mount point, and lets the longest one containing the folder decide. Each question has one
// function working on plain values and another that fetches them from the system and passes them
// on.
bool AnzeigeGenuegt(int hoehe, double pixelVerhaeltnis, int bitsProPixel) {
    // The toolkit rounds the scaled size; rounding back gives the screen's.
    return std::lround(hoehe * pixelVerhaeltnis) >= 600 && bitsProPixel >= 16;
}

bool AnzeigeGenuegt(const QScreen& schirm) {
    // Qt gives the geometry in device-independent pixels, hence the ratio: 343 lines at 1.75 are
    // 600.25, rounded to 600.
    return AnzeigeGenuegt(schirm.geometry().height(), schirm.devicePixelRatio(), schirm.depth());
}

namespace {

// mountinfo escapes blanks and a few other characters as \ooo.
std::string Entschluesselt(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // All three digits must exist; an incomplete or non-octal sequence is copied unchanged.
        if (s[i] == '\\' && i + 3 < s.size()) {
            int wert = 0;
            bool ok = true;
            for (int k = 1; k <= 3; ++k) {
                char c = s[i + k];
                if (c < '0' || c > '7') ok = false;
                wert = wert * 8 + (c - '0');
            }
            if (ok) {
                r += static_cast<char>(wert);
                // The loop's own step skips the fourth character. Decoded text is not scanned
                // again, so "\134040" gives a literal "\040".
                i += 3;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

bool Enthaelt(const std::string& mountpunkt, const std::string& ordner) {
    if (mountpunkt == "/") return true;
    // The slash after the prefix keeps "/media/cd" from containing "/media/cd2".
    return ordner == mountpunkt || (ordner.size() > mountpunkt.size() &&
                                    ordner.compare(0, mountpunkt.size(), mountpunkt) == 0 &&
                                    ordner[mountpunkt.size()] == '/');
}

} // namespace

bool LiegtAufCd(const std::string& mountinfo, const std::string& ordner) {
    std::istringstream zeilen(mountinfo);
    std::string zeile, besterPunkt;
    bool besterIstCd = false;
    while (std::getline(zeilen, zeile)) {
        std::istringstream felder(zeile);
        std::vector<std::string> f;
        // Splitting at blanks works because those inside paths are still escaped; decoding has to
        // come later.
        for (std::string s; felder >> s;) f.push_back(s);
        // id parent major:minor root mountpoint options [optional...] - fstype source super
        std::size_t strich = 0;
        while (strich < f.size() && f[strich] != "-") ++strich;
        if (f.size() < 5 || strich + 2 >= f.size()) continue;
        std::string punkt = Entschluesselt(f[4]);
        const std::string& typ = f[strich + 1];
        const std::string& quelle = f[strich + 2];
        // On equal length the later line wins, as a later mount covers an earlier one at the same
        // point.
        if (!Enthaelt(punkt, ordner) || punkt.size() < besterPunkt.size()) continue;
        besterPunkt = punkt;
        // Overwritten with false as well, so a disk mounted below a CD counts as a disk.
        besterIstCd = typ == "iso9660" || typ == "udf" || quelle.rfind("/dev/sr", 0) == 0 ||
                      quelle.rfind("/dev/cdrom", 0) == 0;
    }
    return besterIstCd;
}

bool ArbeitsordnerAufCd() {
    std::ifstream datei("/proc/self/mountinfo");
    // Without a readable mount table the answer is no CD.
    if (!datei) return false;
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    std::error_code fehler;
    auto ordner = std::filesystem::current_path(fehler);
    if (fehler) return false;
    return LiegtAufCd(inhalt.str(), ordner.string());
}
