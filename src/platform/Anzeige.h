// SPDX-License-Identifier: GPL-3.0-or-later
// What the program asks of the machine at start-up: is the display good
// enough, and was it started from an optical disc.
#pragma once

#include <string>

class QScreen;

// The display is good enough with at least 600 pixels height and 16 bits per
// pixel; the width is not looked at. The height counts the screen's own
// pixels: on a scaled screen the toolkit reports `hoehe` in its scaled
// pixels, each `pixelVerhaeltnis` screen pixels high, and a 1080-pixel
// screen at scale 2 is no smaller a screen than at scale 1.
bool AnzeigeGenuegt(int hoehe, double pixelVerhaeltnis, int bitsProPixel);

// The same for a screen of the toolkit.
bool AnzeigeGenuegt(const QScreen& schirm);

// True when `ordner` lies on an optical disc, judged from the mount table in
// the format of /proc/self/mountinfo.
bool LiegtAufCd(const std::string& mountinfo, const std::string& ordner);

// The same for the working directory of this process.
bool ArbeitsordnerAufCd();
