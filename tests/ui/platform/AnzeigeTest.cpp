#include "platform/Anzeige.h"

#include <gtest/gtest.h>

namespace {

TEST(Anzeige, MindestensSechshundertHochUndSechzehnBit) {
    EXPECT_FALSE(AnzeigeGenuegt(599, 32)); // 1024 x 599
    EXPECT_TRUE(AnzeigeGenuegt(600, 16));  // 640 x 600
    EXPECT_FALSE(AnzeigeGenuegt(768, 15));
    EXPECT_FALSE(AnzeigeGenuegt(768, 8));
    EXPECT_TRUE(AnzeigeGenuegt(2160, 24));
}

TEST(Anzeige, CdNachDemDateisystemDesOrdners) {
    const std::string tabelle =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
        "40 22 11:0 / /media/cdrom ro,relatime shared:9 - iso9660 /dev/sr0 ro\n"
        "41 22 8:2 / /media/dvd\\040spiele ro - udf /dev/sr1 ro\n"
        "42 22 8:3 / /media/cdrom/stick rw - vfat /dev/sdb1 rw\n"
        "43 22 0:5 / /mnt/iso ro - fuse.fuseiso fuseiso ro\n";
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
    EXPECT_FALSE(LiegtAufCd("kaputt\n\n- -\n", "/"));
}

} // namespace
