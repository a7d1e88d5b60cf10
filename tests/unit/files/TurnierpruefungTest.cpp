// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testdaten.h"
#include "files/Turnierdatei.h"
#include "unit/files/Testdatensatz.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using Aenderung = void (*)(TTurnier&);

// Sets the rule set and its three flags together because the check weighs them against each other.
// Rule set 0 refuses a flag of 1 but accepts 2, as in (0, 2, 0, 2); rule set 1 needs all three to
// be exactly 1.
void SetzeRegeln(TTurnier& t, std::uint8_t regel, std::uint8_t s, std::uint8_t w, std::uint8_t x) {
    t.Regel = regel;
    t.ErlaubtSenkrecht = s;
    t.ErlaubtWaagerecht = w;
    t.ErlaubtTausch = x;
}

// Takes only the cells from the drawn board, so names, times and rules of `t` stay valid. The side
// to move is set along with them, since the same board can be accepted for one side and refused
// for the other.
void SetzeBrett(TTurnier& t, const char* bild, std::uint8_t amZug) {
    const TTurnier b = Brettbild(bild);
    std::copy(std::begin(b.Brett), std::end(b.Brett), std::begin(t.Brett));
    t.AmZug = amZug;
}

// Runs the check on `daten` and makes sure a refused record leaves the
// target exactly as it was.
LadeErgebnis Pruefe(const std::vector<unsigned char>& daten, TTurnier& ziel) {
    // A pattern no test record consists of, so even a single field written before the refusal
    // shows up in the comparison.
    std::memset(&ziel, 0x5A, sizeof ziel);
    const std::vector<unsigned char> vorher = Bytes(ziel);
    LadeErgebnis e = PruefeTurnierDaten(daten.data(), daten.size(), ziel);
    // The check is an EXPECT because an ASSERT may only stand in a function that returns void.
    if (e != LadeErgebnis::Ok) {
        EXPECT_EQ(Bytes(ziel), vorher) << "target changed";
    }
    return e;
}

} // namespace

TEST(PruefeTurnierDaten, LaengeUndKennung) {
    const std::vector<unsigned char> gut = Bytes(Testdatensatz());
    struct Fall {
        const char* was;
        std::vector<unsigned char> daten;
        LadeErgebnis erwartet;
    };
    std::vector<Fall> faelle = {
        {"empty", {}, LadeErgebnis::LesenFehlgeschlagen},
        {"167 bytes", {gut.begin(), gut.end() - 1}, LadeErgebnis::LesenFehlgeschlagen},
        {"168 bytes", gut, LadeErgebnis::Ok},
    };
    // Copies the good record and changes one byte, so the refusal can only come from that byte.
    auto mit = [&](const char* was, std::size_t stelle, unsigned char wert) {
        Fall f{was, gut, LadeErgebnis::FalscheDaten};
        f.daten[stelle] = wert;
        faelle.push_back(f);
    };
    // Byte 0 is the length of the signature "WU-PE", so 5 is the only value accepted. Its
    // neighbours 4 and 6 and the extremes 0 and 255 are tried; the letters follow in bytes 1 to 5.
    mit("length byte 4", 0, 4);
    mit("length byte 6", 0, 6);
    mit("length byte 0", 0, 0);
    mit("length byte 255", 0, 255);
    mit("lower-case w", 1, 'w');
    mit("lower-case e", 5, 'e');
    mit("underscore", 3, '_');
    // Wrong in two ways at once: the length is judged first, so the result is a failed read and
    // not wrong data.
    Fall kurzUndFalsch{"167 bytes, wrong signature",
                       {gut.begin(), gut.end() - 1},
                       LadeErgebnis::LesenFehlgeschlagen};
    kurzUndFalsch.daten[1] = 'w';
    faelle.push_back(kurzUndFalsch);

    for (const auto& f : faelle) {
        TTurnier ziel;
        EXPECT_EQ(Pruefe(f.daten, ziel), f.erwartet) << f.was;
    }
    TTurnier ziel;
    // The length is right here, so it is the null pointer alone that must be refused, before
    // anything is read through it.
    EXPECT_EQ(PruefeTurnierDaten(nullptr, 168, ziel), LadeErgebnis::LesenFehlgeschlagen);
}

// Values this program never writes and that would break the game later.
TEST(PruefeTurnierDaten, UnmoeglicheWerteWerdenAbgelehnt) {
    // Each case spoils a valid record. Its board has seven stones a side, with a 2 on cell 1 and
    // nothing on cell 2: a 1 put on cell 2 makes eight of player 1, and clearing cell 1 leaves six
    // of player 2.
    const std::pair<const char*, Aenderung> faelle[] = {
        {"name 1 of 11", [](TTurnier& t) { t.Name1.Laenge = 11; }},
        {"name 2 of 255", [](TTurnier& t) { t.Name2.Laenge = 255; }},
        {"nobody to move", [](TTurnier& t) { t.AmZug = 0; }},
        {"player 3 to move", [](TTurnier& t) { t.AmZug = 3; }},
        {"opponent 2", [](TTurnier& t) { t.Gegner = 2; }},
        {"rule set 3", [](TTurnier& t) { t.Regel = 3; }},
        {"time mode 3", [](TTurnier& t) { t.Zeitmodus = 3; }},
        {"cell 0 empty", [](TTurnier& t) { t.Brett[0] = 0; }},
        {"cell 0 a stone", [](TTurnier& t) { t.Brett[0] = 2; }},
        {"stone value 3", [](TTurnier& t) { t.Brett[2] = 3; }},
        {"stone value -1", [](TTurnier& t) { t.Brett[2] = -1; }},
        {"eight stones of 1", [](TTurnier& t) { t.Brett[2] = 1; }},
        {"six stones of 2", [](TTurnier& t) { t.Brett[1] = 0; }},
        {"a stone changed sides", [](TTurnier& t) { t.Brett[1] = 1; }},
        {"time limit against the computer", [](TTurnier& t) { t.Gegner = 0; }},
        {"limit 0 per game", [](TTurnier& t) { t.Zeitlimit = 0; }},
        {"negative limit per move",
         [](TTurnier& t) {
             // The record comes with time mode 2, so the mode is changed to try the limit in mode
             // 1 as well.
             t.Zeitmodus = 1;
             t.Zeitlimit = -10;
         }},
        {"negative time of player 1", [](TTurnier& t) { t.Restzeit1 = -1; }},
        {"negative time of player 2", [](TTurnier& t) { t.Restzeit2 = INT_MIN; }},
        // shown as one rule set, played as another
        {"classic rule set with a flag", [](TTurnier& t) { SetzeRegeln(t, 0, 0, 1, 0); }},
        {"extended rule set without a flag", [](TTurnier& t) { SetzeRegeln(t, 1, 1, 0, 1); }},
        {"extended rule set with a flag of 2", [](TTurnier& t) { SetzeRegeln(t, 1, 1, 1, 2); }},
        // a game the turn change would have decided: nothing could happen
        {"no move left",
         [](TTurnier& t) {
             // Player 2 is to move with stones on 1 to 6 and 10, hemmed in by player 1's on 7 to
             // 9, 12 and 14. The flags are cleared below, as those of the test record could open
             // further moves.
             SetzeBrett(t, "22222/21112/.1.1./...../1...1", 2);
             SetzeRegeln(t, 0, 0, 0, 0);
         }},
        {"home taken by the side that moved",
         [](TTurnier& t) { SetzeBrett(t, "111.1/1...1/..1../2...2/22222", 1); }},
    };
    for (const auto& [was, aendern] : faelle) {
        // A fresh record for every case, so that no change carries over into the next.
        TTurnier t = Testdatensatz();
        aendern(t);
        TTurnier ziel;
        EXPECT_EQ(Pruefe(Bytes(t), ziel), LadeErgebnis::FalscheDaten) << was;
    }
}

// Odd but harmless records load byte for byte: the game copes with them.
TEST(PruefeTurnierDaten, HarmloseWerteWerdenUebernommen) {
    const std::pair<const char*, Aenderung> faelle[] = {
        {"as saved", [](TTurnier&) {}},
        {"rule flags 2 and 255 (count as not set)",
         [](TTurnier& t) {
             // Allowed with rule set 2, where the flags are free; rule set 1 refuses a flag of 2.
             t.ErlaubtSenkrecht = 2;
             t.ErlaubtTausch = 255;
         }},
        {"option flag 2", [](TTurnier& t) { t.MitTon = 2; }},
        {"custom rule set without flags",
         [](TTurnier& t) {
             t.ErlaubtSenkrecht = 0;
             t.ErlaubtTausch = 0;
         }},
        {"no limit, odd unused times",
         [](TTurnier& t) {
             // Without a time limit these fields are not judged; in time modes 1 and 2 a limit of
             // zero or less is refused.
             t.Zeitmodus = 0;
             t.Zeitlimit = -5;
             t.Restzeit1 = INT_MIN;
         }},
        {"computer opponent, computer to move",
         [](TTurnier& t) {
             t.Gegner = 0;
             // Needed along with the computer as opponent: the record's time mode 2 would be
             // refused in that pairing.
             t.Zeitmodus = 0;
             t.AmZug = 2;
         }},
        {"time used up", [](TTurnier& t) { t.Restzeit2 = 0; }},
        {"names of 0 and 10",
         [](TTurnier& t) {
             // Both ends of the permitted range; a length of 11 is refused above.
             t.Name1.Laenge = 0;
             t.Name2.Laenge = 10;
         }},
        {"counters at their top",
         [](TTurnier& t) {
             t.SpielNr = 255;
             t.Punkte1 = 65535;
         }},
        {"classic rule set, flags of 2", [](TTurnier& t) { SetzeRegeln(t, 0, 2, 0, 2); }},
        // after an exchange the side to move may hold the other's home
        // points; its next move goes on from there
        {"side to move holds the other's home",
         [](TTurnier& t) { SetzeBrett(t, "111.1/1...1/..1../2...2/22222", 2); }},
    };
    for (const auto& [was, aendern] : faelle) {
        TTurnier t = Testdatensatz();
        aendern(t);
        std::vector<unsigned char> daten = Bytes(t);
        for (unsigned char b : {1, 2, 3}) daten.push_back(b); // anything after 168 bytes is ignored
        TTurnier ziel;
        // Stops at the first refusal, since the target then still holds only the fill pattern and
        // comparing it would say nothing.
        ASSERT_EQ(Pruefe(daten, ziel), LadeErgebnis::Ok) << was;
        EXPECT_EQ(Bytes(ziel), Bytes(t)) << was;
    }
}

// The seed files of the fuzzer: each name says what the file must give.
TEST(PruefeTurnierDaten, Korpus) {
    const std::filesystem::path ordner = Testdaten("unit/files/korpus");
    const std::map<std::string, LadeErgebnis> arten = {
        {"ok", LadeErgebnis::Ok},
        {"kurz", LadeErgebnis::LesenFehlgeschlagen},
        {"falsch", LadeErgebnis::FalscheDaten},
    };
    ASSERT_TRUE(std::filesystem::is_directory(ordner)) << ordner << " not found";
    std::map<std::string, int> anzahl;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        // The kind is the part before the first hyphen, so a name may go on freely after it.
        const std::string art = name.substr(0, name.find('-'));
        // Has to come before arten.at below, which would throw for an unknown kind.
        ASSERT_TRUE(arten.count(art)) << name << ": name must begin with ok-, kurz- or falsch-";
        std::ifstream datei(eintrag.path(), std::ios::binary);
        std::vector<unsigned char> daten((std::istreambuf_iterator<char>(datei)), {});
        TTurnier ziel;
        EXPECT_EQ(Pruefe(daten, ziel), arten.at(art)) << name;
        ++anzahl[art];
    }
    // Each kind must have turned up at least once; with an empty folder the loop would check
    // nothing and the test would still pass.
    EXPECT_EQ(anzahl.size(), 3u) << "corpus missing or incomplete in " << ordner;
}
