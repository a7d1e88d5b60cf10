#include "sound/MidiPruefung.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

class Leser {
  public:
    explicit Leser(std::span<const std::uint8_t> d) : d_(d) {}

    bool Ende() const { return pos_ == d_.size(); }
    std::size_t Rest() const { return d_.size() - pos_; }

    std::optional<std::uint8_t> Byte() {
        if (Ende()) return std::nullopt;
        return d_[pos_++];
    }

    std::optional<std::uint32_t> Gross(int bytes) {
        if (Rest() < static_cast<std::size_t>(bytes)) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | d_[pos_++];
        return v;
    }

    // A variable-length quantity: at most four bytes, seven bits each.
    std::optional<std::uint32_t> Vlq() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = Byte();
            if (!b) return std::nullopt;
            v = (v << 7) | (*b & 0x7F);
            if (!(*b & 0x80)) return v;
        }
        return std::nullopt;
    }

    bool Kennung(const char* k) {
        if (Rest() < 4 || std::memcmp(d_.data() + pos_, k, 4) != 0) return false;
        pos_ += 4;
        return true;
    }

    std::optional<std::span<const std::uint8_t>> Stueck(std::size_t n) {
        if (Rest() < n) return std::nullopt;
        auto s = d_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

  private:
    std::span<const std::uint8_t> d_;
    std::size_t pos_ = 0;
};

// Reads the events of one track; returns its length in ticks.
std::optional<std::uint64_t> PruefeSpur(std::span<const std::uint8_t> spur) {
    Leser l(spur);
    std::uint64_t ticks = 0;
    std::uint8_t laufend = 0; // running status, 0 when none holds
    while (!l.Ende()) {
        const auto delta = l.Vlq();
        const auto erstes = l.Byte();
        if (!delta || !erstes) return std::nullopt;
        ticks += *delta;
        std::uint8_t status = *erstes;
        if (status < 0x80) {
            if (!laufend) return std::nullopt;
            status = laufend;
        }
        if (status < 0xF0) {
            laufend = status;
            const int datenbytes = (status & 0xE0) == 0xC0 ? 1 : 2;
            for (int i = (*erstes < 0x80 ? 1 : 0); i < datenbytes; ++i) {
                const auto b = l.Byte();
                if (!b || *b >= 0x80) return std::nullopt;
            }
            continue;
        }
        // System exclusive and meta events cancel running status.
        laufend = 0;
        if (status == 0xF0 || status == 0xF7) {
            const auto n = l.Vlq();
            if (!n || !l.Stueck(*n)) return std::nullopt;
            continue;
        }
        if (status != 0xFF) return std::nullopt;
        const auto typ = l.Byte();
        const auto n = l.Vlq();
        if (!typ || *typ >= 0x80 || !n) return std::nullopt;
        const auto inhalt = l.Stueck(*n);
        if (!inhalt) return std::nullopt;
        if (*typ == 0x2F) return (*n == 0 && l.Ende()) ? std::optional(ticks) : std::nullopt;
        if (*typ == 0x51) {
            if (*n != 3) return std::nullopt;
            const auto& t = *inhalt;
            if ((t[0] | t[1] | t[2]) == 0) return std::nullopt;
        }
    }
    return std::nullopt; // no end-of-track event
}

} // namespace

bool MidiSpielbar(std::span<const std::uint8_t> daten) {
    Leser l(daten);
    if (!l.Kennung("MThd") || l.Gross(4) != 6u) return false;
    const auto format = l.Gross(2);
    const auto spuren = l.Gross(2);
    const auto teilung = l.Gross(2);
    if (!format || !spuren || !teilung) return false;
    if (*format > 1 || *spuren == 0 || (*format == 0 && *spuren != 1)) return false;
    if (*teilung == 0 || (*teilung & 0x8000)) return false; // no SMPTE time
    std::uint64_t laenge = 0;
    for (std::uint32_t i = 0; i < *spuren; ++i) {
        if (!l.Kennung("MTrk")) return false;
        const auto n = l.Gross(4);
        if (!n) return false;
        const auto spur = l.Stueck(*n);
        if (!spur) return false;
        const auto ticks = PruefeSpur(*spur);
        if (!ticks) return false;
        laenge = std::max(laenge, *ticks);
    }
    return laenge > 0;
}
