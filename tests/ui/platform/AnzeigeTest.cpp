// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Anzeige.h"

#include <gtest/gtest.h>

namespace {

// Heights as the toolkit reports them on a scaled screen: the screen's
// own pixels divided by the scale, rounded.
TEST(Anzeige, MindestensSechshundertBildschirmpixelHochUndSechzehnBit) {
    // Height times scale must come to 600 real pixels, and 16 bits are needed as well; both limits
    // are included. 512 at 1.5 gives 768 and passes, while 479 at 1.25 gives 598.75, which is 599
    // rounded and too low.
    struct Fall {
        int hoehe;
        double skala;
        int bits;
        bool genuegt;
        const char* schirm;
    } faelle[] = {
        {599, 1, 32, false, "1024 x 599"},
        {600, 1, 16, true, "640 x 600"},
        {768, 1, 15, false, "15 bit"},
        {768, 1, 8, false, "8 bit"},
        {2160, 1, 24, true, "3840 x 2160"},
        {540, 2, 24, true, "1920 x 1080 at scale 2"},
        {512, 1.5, 24, true, "1366 x 768 at 150 %"},
        {533, 1.5, 24, true, "1280 x 800 at 150 %"},
        {299, 2, 24, false, "598 screen pixels high at scale 2"},
        {479, 1.25, 24, false, "599 screen pixels high at 125 %"},
        {540, 2, 8, false, "scale 2, 8 bit"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AnzeigeGenuegt(f.hoehe, f.skala, f.bits), f.genuegt) << f.schirm;
}

TEST(Anzeige, CdNachDemDateisystemDesOrdners) {
    // Lines in the form of Linux's mountinfo: the fifth field is the mount point, the type follows
    // the lone hyphen, and \040 stands for a space.
    const std::string tabelle =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
        "40 22 11:0 / /media/cdrom ro,relatime shared:9 - iso9660 /dev/sr0 ro\n"
        "41 22 8:2 / /media/dvd\\040spiele ro - udf /dev/sr1 ro\n"
        "42 22 8:3 / /media/cdrom/stick rw - vfat /dev/sdb1 rw\n"
        "43 22 0:5 / /mnt/iso ro - fuse.fuseiso fuseiso ro\n";
    // The innermost mount decides: the stick's folder lies below the CD's but is vfat. Whole path
    // parts must match, so /media/cdromx belongs to the ext4 root.
    struct Fall {
        const char* ordner;
        bool cd;
    } faelle[] = {
        {"/home/spieler", false},
        {"/media/cdrom", true},
        {"/media/cdrom/wupe", true},
        {"/media/cdromx", false},
        {"/media/dvd spiele/wupe", true},
        {"/media/cdrom/stick/wupe", false},
        {"/mnt/iso", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(LiegtAufCd(tabelle, f.ordner), f.cd) << f.ordner;
    // Lines without the expected fields yield no mount, and the answer is then no.
    EXPECT_FALSE(LiegtAufCd("kaputt\n\n- -\n", "/"));
}

} // namespace
