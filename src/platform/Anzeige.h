// What the program asks of the machine at start-up: is the display good
// enough, and was it started from an optical disc.
#pragma once

#include <string>

// The display is good enough with at least 600 pixels height and 16 bits per
// pixel; the width is not looked at.
bool AnzeigeGenuegt(int hoehe, int bitsProPixel);

// The text shown when it is not.
extern const char* const TextAnzeigeFehler;

// True when `ordner` lies on an optical disc, judged from the mount table in
// the format of /proc/self/mountinfo.
bool LiegtAufCd(const std::string& mountinfo, const std::string& ordner);

// The same for the working directory of this process.
bool ArbeitsordnerAufCd();
