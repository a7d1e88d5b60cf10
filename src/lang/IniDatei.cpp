#include "lang/IniDatei.h"

#include "game/Codepage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxWertZeichen = 2047;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

enum class Kodierung { Cp1252, Utf8, Utf8MitBom };

std::optional<std::string> LiesRoh(const fs::path& pfad) {
    std::error_code ec;
    if (!fs::is_regular_file(pfad, ec)) return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string roh{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) return std::nullopt;
    return roh;
}

// Takes a byte-order mark off the bytes. Without one, a file counts as UTF-8
// only when it holds bytes above ASCII that form valid UTF-8; an 8-bit
// Windows text practically never does.
Kodierung Erkenne(std::string& roh) {
    if (roh.starts_with(Bom)) {
        roh.erase(0, Bom.size());
        return Kodierung::Utf8MitBom;
    }
    bool ueberAscii = false;
    for (char c : roh)
        if (static_cast<unsigned char>(c) >= 0x80) ueberAscii = true;
    return ueberAscii && IstUtf8(roh) ? Kodierung::Utf8 : Kodierung::Cp1252;
}

std::string ZuUtf8(std::string_view s, Kodierung k) {
    return k == Kodierung::Cp1252 ? Cp1252ZuUtf8(s) : std::string(s);
}

std::string AusUtf8(std::string_view s, Kodierung k) {
    return k == Kodierung::Cp1252 ? Utf8ZuCp1252(s) : std::string(s);
}

bool IstLeer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimme(std::string_view s) {
    while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
    while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII and the Latin-1 capitals (UTF-8 C3 80..C3 9E, without the
// multiplication sign) to lower case: enough for the names of a language file.
std::string Faltung(std::string_view s) {
    std::string f(s);
    for (std::size_t i = 0; i < f.size(); ++i) {
        auto b = static_cast<unsigned char>(f[i]);
        if (b >= 'A' && b <= 'Z') {
            f[i] = static_cast<char>(b + 32);
        } else if (b == 0xC3 && i + 1 < f.size()) {
            auto n = static_cast<unsigned char>(f[i + 1]);
            if (n >= 0x80 && n <= 0x9E && n != 0x97) f[i + 1] = static_cast<char>(n + 32);
            ++i;
        }
    }
    return f;
}

bool GleicherName(std::string_view a, std::string_view b) {
    return Faltung(a) == Faltung(b);
}

// Cuts a UTF-8 text after at most n characters, never inside one.
std::string Kuerze(std::string_view s, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (zeichen++ == n) return std::string(s.substr(0, i));
    }
    return std::string(s);
}

// One line of the file: its bytes without and with the line end, so that
// lines we do not touch are written back exactly.
struct Zeile {
    std::string Text;
    std::string Ende;
};

std::vector<Zeile> Zerlege(std::string_view roh) {
    std::vector<Zeile> zeilen;
    while (!roh.empty()) {
        std::size_t nl = roh.find('\n');
        std::string_view z = nl == std::string_view::npos ? roh : roh.substr(0, nl);
        std::string_view ende = nl == std::string_view::npos ? "" : "\n";
        if (!ende.empty() && z.ends_with('\r')) {
            z.remove_suffix(1);
            ende = "\r\n";
        }
        zeilen.push_back({std::string(z), std::string(ende)});
        roh.remove_prefix(z.size() + ende.size());
    }
    return zeilen;
}

enum class Art { Sonstiges, Sektion, Eintrag };

// What a line is, with names and value in UTF-8 and trimmed.
struct Gelesen {
    Art art = Art::Sonstiges;
    std::string Name;
    std::string Wert;
};

Gelesen Lies(std::string_view roh, Kodierung k) {
    std::string text = ZuUtf8(roh, k);
    std::string_view z = Trimme(text);
    if (z.starts_with('[')) {
        std::size_t zu = z.rfind(']');
        if (zu == std::string_view::npos) return {};
        return {Art::Sektion, std::string(Trimme(z.substr(1, zu - 1))), {}};
    }
    if (z.starts_with(';')) return {};
    std::size_t gleich = z.find('=');
    if (gleich == std::string_view::npos) return {};
    std::string_view name = Trimme(z.substr(0, gleich));
    if (name.empty()) return {};
    return {Art::Eintrag, std::string(name), std::string(Trimme(z.substr(gleich + 1)))};
}

// A value in matching quotes loses them, as the Windows functions do it.
std::string_view OhneAnfuehrung(std::string_view w) {
    if (w.size() >= 2 && w.front() == w.back() && (w.front() == '"' || w.front() == '\''))
        return w.substr(1, w.size() - 2);
    return w;
}

// Where key and section stand among the lines; npos when missing.
struct Fundstelle {
    std::size_t Sektion = std::string::npos;
    std::size_t Eintrag = std::string::npos;
    std::size_t LetzteZeile = std::string::npos; // last non-blank line of the section
};

Fundstelle Suche(const std::vector<Zeile>& zeilen, Kodierung k, std::string_view sektion,
                 std::string_view schluessel) {
    Fundstelle f;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        Gelesen g = Lies(zeilen[i].Text, k);
        if (g.art == Art::Sektion) {
            if (f.Sektion != std::string::npos) break; // only the first matching section counts
            if (GleicherName(g.Name, sektion)) f.Sektion = f.LetzteZeile = i;
            continue;
        }
        if (f.Sektion == std::string::npos) continue;
        if (!Trimme(zeilen[i].Text).empty()) f.LetzteZeile = i;
        if (g.art == Art::Eintrag && f.Eintrag == std::string::npos &&
            GleicherName(g.Name, schluessel))
            f.Eintrag = i;
    }
    return f;
}

// The file's own line end for the lines we add; CR LF for a new file.
std::string Zeilenende(const std::vector<Zeile>& zeilen) {
    for (const Zeile& z : zeilen)
        if (!z.Ende.empty()) return z.Ende;
    return "\r\n";
}

// No read-only file is written, even for a user whom the system would let;
// that is what a read-only attribute means.
bool DarfSchreiben(const fs::path& pfad) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) && ::access(pfad.c_str(), W_OK) == 0;
}

bool SchreibeDirekt(const fs::path& pfad, const std::string& daten) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(daten.data(), static_cast<std::streamsize>(daten.size()));
    aus.close();
    return static_cast<bool>(aus);
}

// An existing file is replaced through a temporary one beside it, so a full
// disk never leaves a half-written language file behind.
bool ErsetzeDatei(const fs::path& pfad, const std::string& daten) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0) return false;
    fs::path ordner = pfad.parent_path().empty() ? fs::path(".") : pfad.parent_path();
    std::string vorlage = (ordner / ("." + pfad.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return SchreibeDirekt(pfad, daten); // a folder we may not write in
    bool gut = ::fchmod(fd, st.st_mode & 07777) == 0;
    for (std::size_t weg = 0; gut && weg < daten.size();) {
        ssize_t n = ::write(fd, daten.data() + weg, daten.size() - weg);
        if (n <= 0)
            gut = false;
        else
            weg += static_cast<std::size_t>(n);
    }
    gut = (::close(fd) == 0) && gut;
    if (gut && ::rename(vorlage.c_str(), pfad.c_str()) == 0) return true;
    ::unlink(vorlage.c_str());
    return false;
}

} // namespace

std::string LiesIniWert(const std::string& pfad, std::string_view sektion,
                        std::string_view schluessel, std::string_view vorgabe) {
    auto roh = LiesRoh(pfad);
    if (!roh) return std::string(vorgabe);
    Kodierung k = Erkenne(*roh);
    std::vector<Zeile> zeilen = Zerlege(*roh);
    Fundstelle f = Suche(zeilen, k, Trimme(sektion), Trimme(schluessel));
    if (f.Eintrag == std::string::npos) return std::string(vorgabe);
    return Kuerze(OhneAnfuehrung(Lies(zeilen[f.Eintrag].Text, k).Wert), MaxWertZeichen);
}

bool SchreibeIniWert(const std::string& pfad, std::string_view sektion, std::string_view schluessel,
                     std::string_view wert) {
    std::error_code ec;
    fs::path ziel = pfad;
    if (fs::is_symlink(ziel, ec)) { // replace the file it points to, not the link
        ziel = fs::canonical(ziel, ec);
        if (ec) return false;
    }
    bool vorhanden = fs::exists(ziel, ec);
    if (vorhanden && !DarfSchreiben(ziel)) return false;
    std::string roh;
    if (vorhanden) {
        auto gelesen = LiesRoh(ziel);
        if (!gelesen) return false; // its other lines could not be kept
        roh = std::move(*gelesen);
    }

    Kodierung k = Erkenne(roh);
    std::vector<Zeile> zeilen = Zerlege(roh);
    std::string ende = Zeilenende(zeilen);
    sektion = Trimme(sektion);
    schluessel = Trimme(schluessel);
    // A value is one line; a line break in it would make new entries.
    wert = wert.substr(0, wert.find_first_of("\r\n"));

    Fundstelle f = Suche(zeilen, k, sektion, schluessel);
    if (f.Eintrag != std::string::npos) {
        std::string& text = zeilen[f.Eintrag].Text;
        text.erase(text.find('=') + 1);
        text += AusUtf8(wert, k);
    } else {
        std::vector<Zeile> neu;
        std::size_t nach = f.LetzteZeile;
        if (f.Sektion == std::string::npos) {
            nach = zeilen.empty() ? std::string::npos : zeilen.size() - 1;
            if (!zeilen.empty() && !Trimme(zeilen.back().Text).empty()) neu.push_back({"", ende});
            neu.push_back({AusUtf8("[" + std::string(sektion) + "]", k), ende});
        }
        neu.push_back({AusUtf8(std::string(schluessel) + "=" + std::string(wert), k), ende});
        if (nach != std::string::npos && zeilen[nach].Ende.empty()) zeilen[nach].Ende = ende;
        auto stelle = nach == std::string::npos ? zeilen.begin() : zeilen.begin() + nach + 1;
        zeilen.insert(stelle, neu.begin(), neu.end());
    }

    std::string daten = k == Kodierung::Utf8MitBom ? std::string(Bom) : std::string();
    for (const Zeile& z : zeilen) daten += z.Text + z.Ende;
    if (!vorhanden) {
        if (SchreibeDirekt(ziel, daten)) return true;
        fs::remove(ziel, ec);
        return false;
    }
    return ErsetzeDatei(ziel, daten);
}

bool MacheBeschreibbar(const std::string& pfad) {
    std::error_code ec;
    fs::permissions(pfad, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

std::string SprachDateiPfad() {
    std::error_code ec;
    fs::path hier = fs::current_path(ec);
    if (ec) return "sprache.ini"; // no working directory: nothing will be found
    return hier.string() + "/sprache.ini";
}
