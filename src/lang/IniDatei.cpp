// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/IniDatei.h"

#include "files/AtomarSchreiben.h"
#include "game/Codepage.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxWertZeichen = 2047;
constexpr std::string_view Bom = "\xEF\xBB\xBF";
using Kodierung = IniDatei::Kodierung;
using Art = IniDatei::Art;

// Reads at most MaxIniGroesse + 1 bytes of a regular file, without ever
// waiting on a pipe or a device.
IniDatei::Zustand LiesRoh(const std::string& pfad, std::string& roh) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return IniDatei::Zustand::Fehlt;
    struct stat st;
    IniDatei::Zustand z = IniDatei::Zustand::Fehlt;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        z = IniDatei::Zustand::Gelesen;
        // Room for the size the file says it has and one byte more, so that
        // a file growing meanwhile is noticed; never more than the limit.
        const std::size_t grenze = MaxIniGroesse + 1;
        std::size_t platz = std::min<std::size_t>(
            grenze, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1);
        roh.resize(platz);
        std::size_t da = 0;
        while (true) {
            if (da == roh.size()) {
                if (roh.size() == grenze) break;
                roh.resize(std::min(grenze, roh.size() * 2));
            }
            const ssize_t n = ::read(fd, roh.data() + da, roh.size() - da);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) z = IniDatei::Zustand::Fehlt;
            if (n <= 0) break;
            da += static_cast<std::size_t>(n);
        }
        roh.resize(da);
        if (da > MaxIniGroesse) z = IniDatei::Zustand::ZuGross;
    }
    ::close(fd);
    if (z != IniDatei::Zustand::Gelesen) roh.clear();
    return z;
}

// Takes a byte-order mark off the bytes. A file counts as UTF-8 only when it
// is valid UTF-8: with a mark, or without one when it holds bytes above
// ASCII (an 8-bit Windows text practically never forms valid UTF-8). A mark
// in front of Windows-1252 text is kept, but does not change how the text
// is read.
Kodierung Erkenne(std::string& roh) {
    if (roh.starts_with(Bom)) {
        roh.erase(0, Bom.size());
        return IstUtf8(roh) ? Kodierung::Utf8MitBom : Kodierung::Cp1252MitBom;
    }
    bool ueberAscii = false;
    for (char c : roh)
        if (static_cast<unsigned char>(c) >= 0x80) ueberAscii = true;
    return ueberAscii && IstUtf8(roh) ? Kodierung::Utf8 : Kodierung::Cp1252;
}

bool IstCp1252(Kodierung k) {
    return k == Kodierung::Cp1252 || k == Kodierung::Cp1252MitBom;
}

std::string ZuUtf8(std::string_view s, Kodierung k) {
    return IstCp1252(k) ? Cp1252ZuUtf8(s) : std::string(s);
}

std::string AusUtf8(std::string_view s, Kodierung k) {
    return IstCp1252(k) ? Utf8ZuCp1252(s) : std::string(s);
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

// Cuts a UTF-8 text after at most n characters, never inside one.
std::string Kuerze(std::string_view s, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (zeichen++ == n) return std::string(s.substr(0, i));
    }
    return std::string(s);
}

// What a line is, with its name and value trimmed, still in the file's
// encoding: the marks that matter ('[', ']', ';', '=', blanks) are ASCII
// and alike in both encodings, so a caller converts only the part it needs.
struct Gelesen {
    Art art = Art::Sonstiges;
    std::string_view Name;
    std::string_view Wert;
};

Gelesen Lies(std::string_view roh) {
    std::string_view z = Trimme(roh);
    if (z.starts_with('[')) {
        std::size_t zu = z.rfind(']');
        if (zu == std::string_view::npos) return {};
        return {Art::Sektion, Trimme(z.substr(1, zu - 1)), {}};
    }
    if (z.starts_with(';')) return {};
    std::size_t gleich = z.find('=');
    if (gleich == std::string_view::npos) return {};
    std::string_view name = Trimme(z.substr(0, gleich));
    if (name.empty()) return {};
    return {Art::Eintrag, name, Trimme(z.substr(gleich + 1))};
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

// The file's own line end for the lines we add; CR LF for a new file.
std::string Zeilenende(const std::vector<IniDatei::Zeile>& zeilen) {
    for (const auto& z : zeilen)
        if (!z.Ende.empty()) return z.Ende;
    return "\r\n";
}

Fundstelle Suche(const std::vector<IniDatei::Zeile>& zeilen, std::size_t sektion,
                 std::string_view schluessel) {
    Fundstelle f;
    if (sektion == std::string::npos) return f;
    f.Sektion = f.LetzteZeile = sektion;
    const std::string gesucht = Faltung(Trimme(schluessel));
    for (std::size_t i = sektion + 1; i < zeilen.size() && zeilen[i].art != Art::Sektion; ++i) {
        if (!Trimme(zeilen[i].Text).empty()) f.LetzteZeile = i;
        if (zeilen[i].art == Art::Eintrag && f.Eintrag == std::string::npos &&
            zeilen[i].Name == gesucht)
            f.Eintrag = i;
    }
    return f;
}

// No read-only file is written, even for a user whom the system would let;
// that is what a read-only attribute means.
bool DarfSchreiben(const std::string& pfad) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) && ::access(pfad.c_str(), W_OK) == 0;
}

} // namespace

IniDatei IniDatei::Lade(const std::string& pfad) {
    std::string roh;
    const Zustand z = LiesRoh(pfad, roh);
    IniDatei d = AusBytes(std::move(roh));
    d.zustand_ = z;
    return d;
}

IniDatei IniDatei::AusBytes(std::string roh) {
    IniDatei d;
    d.zustand_ = roh.size() > MaxIniGroesse ? Zustand::ZuGross : Zustand::Gelesen;
    if (d.zustand_ == Zustand::ZuGross) return d;
    d.kodierung_ = Erkenne(roh);
    d.Zerlege(roh);
    return d;
}

void IniDatei::Zerlege(std::string_view roh) {
    while (!roh.empty()) {
        std::size_t nl = roh.find('\n');
        std::string_view z = nl == std::string_view::npos ? roh : roh.substr(0, nl);
        std::string_view ende = nl == std::string_view::npos ? "" : "\n";
        if (!ende.empty() && z.ends_with('\r')) {
            z.remove_suffix(1);
            ende = "\r\n";
        }
        const Gelesen g = Lies(z);
        zeilen_.push_back(
            {std::string(z), std::string(ende), g.art, Faltung(ZuUtf8(g.Name, kodierung_))});
        roh.remove_prefix(z.size() + ende.size());
    }
}

// Only the first section of a name counts.
std::size_t IniDatei::Sektion(std::string_view gefaltet) const {
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].art == Art::Sektion && zeilen_[i].Name == gefaltet) return i;
    return std::string::npos;
}

std::string IniDatei::Wert(std::string_view sektion, std::string_view schluessel,
                           std::string_view vorgabe) const {
    const Fundstelle f = Suche(zeilen_, Sektion(Faltung(Trimme(sektion))), schluessel);
    if (f.Eintrag == std::string::npos) return std::string(vorgabe);
    return Kuerze(OhneAnfuehrung(ZuUtf8(Lies(zeilen_[f.Eintrag].Text).Wert, kodierung_)),
                  MaxWertZeichen);
}

bool IniDatei::Setze(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
    const std::vector<Zeile> vorher = zeilen_;
    Einfuegen(sektion, schluessel, wert);
    std::string neu = Bytes();
    if (Erkenne(neu) == kodierung_) return true;
    zeilen_ = vorher;
    return false;
}

void IniDatei::Einfuegen(std::string_view sektion, std::string_view schluessel,
                         std::string_view wert) {
    const Kodierung k = kodierung_;
    const std::string ende = Zeilenende(zeilen_);
    sektion = Trimme(sektion);
    schluessel = Trimme(schluessel);
    // A value is one line; a line break in it would make new entries.
    wert = wert.substr(0, wert.find_first_of("\r\n"));

    const Fundstelle f = Suche(zeilen_, Sektion(Faltung(sektion)), schluessel);
    if (f.Eintrag != std::string::npos) {
        std::string& text = zeilen_[f.Eintrag].Text;
        text.erase(text.find('=') + 1);
        text += AusUtf8(wert, k);
        return;
    }
    std::vector<Zeile> neu;
    std::size_t nach = f.LetzteZeile;
    if (f.Sektion == std::string::npos) {
        nach = zeilen_.empty() ? std::string::npos : zeilen_.size() - 1;
        if (!zeilen_.empty() && !Trimme(zeilen_.back().Text).empty())
            neu.push_back({"", ende, Art::Sonstiges, {}});
        neu.push_back(
            {AusUtf8("[" + std::string(sektion) + "]", k), ende, Art::Sektion, Faltung(sektion)});
    }
    neu.push_back({AusUtf8(std::string(schluessel) + "=" + std::string(wert), k), ende,
                   Art::Eintrag, Faltung(schluessel)});
    if (nach != std::string::npos && zeilen_[nach].Ende.empty()) zeilen_[nach].Ende = ende;
    auto stelle = nach == std::string::npos ? zeilen_.begin() : zeilen_.begin() + nach + 1;
    zeilen_.insert(stelle, neu.begin(), neu.end());
}

std::string IniDatei::Bytes() const {
    const bool mitBom =
        kodierung_ == Kodierung::Utf8MitBom || kodierung_ == Kodierung::Cp1252MitBom;
    std::string daten = mitBom ? std::string(Bom) : std::string();
    for (const Zeile& z : zeilen_) daten += z.Text + z.Ende;
    return daten;
}

std::string LiesIniWert(const std::string& pfad, std::string_view sektion,
                        std::string_view schluessel, std::string_view vorgabe) {
    return IniDatei::Lade(pfad).Wert(sektion, schluessel, vorgabe);
}

bool SchreibeIniWert(const std::string& pfad, std::string_view sektion, std::string_view schluessel,
                     std::string_view wert) {
    // An existing file (through a link, too) must be readable, so that its
    // other lines can be kept, and not read-only.
    struct stat st;
    const bool vorhanden = ::stat(pfad.c_str(), &st) == 0;
    if (!vorhanden && errno != ENOENT) return false;
    IniDatei datei = IniDatei::AusBytes({});
    if (vorhanden) {
        if (!DarfSchreiben(pfad)) return false;
        datei = IniDatei::Lade(pfad);
        if (datei.Stand() != IniDatei::Zustand::Gelesen) return false;
    }
    return datei.Setze(sektion, schluessel, wert) && SchreibeAtomar(pfad, datei.Bytes());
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
