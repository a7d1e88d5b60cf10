// SPDX-License-Identifier: GPL-3.0-or-later
// Who made the program, under which licence, and how to reach them, as the
// info dialog shows it. Kept in one place so that the texts and the link
// targets stay together. Address, telephone and links are placeholders.
#pragma once

namespace Hersteller {
inline constexpr const char* Copyright = "© 2026 Wu-Pe-Projekt, GPL-3.0-or-later";
inline constexpr const char* Strasse = "Beispielweg 1";
inline constexpr const char* Ort = "00000 Musterstadt";
inline constexpr const char* Telefon = "0000 / 000000"; // after the label "Telefon : "
inline constexpr const char* EMail = "wupe@example.org";
inline constexpr const char* HomepageText = "wupe.example.org";
inline constexpr const char* HomepageZiel = "https://wupe.example.org";
} // namespace Hersteller
