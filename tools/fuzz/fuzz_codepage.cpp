// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness for the code-page conversion: every byte string comes
// back unchanged from UTF-8, the UTF-8 is valid, and no input to the way
// back crashes or grows.
#include "game/Codepage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), laenge);
    const std::string utf8 = Cp1252ZuUtf8(bytes);
    if (!IstUtf8(utf8) || Utf8ZuCp1252(utf8) != bytes) std::abort();
    // The same bytes read as UTF-8: never longer in Windows-1252.
    if (Utf8ZuCp1252(bytes).size() > laenge) std::abort();
    return 0;
}
