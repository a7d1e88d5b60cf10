// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz harness over files and folders of inputs, as an ordinary test:
// each input once, in name order; the harness aborts on a finding.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else {
            dateien.emplace_back(argv[i]);
        }
    }
    std::sort(dateien.begin(), dateien.end());
    for (const auto& pfad : dateien) {
        std::ifstream ein(pfad, std::ios::binary);
        const std::vector<char> d{std::istreambuf_iterator<char>(ein), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(d.data()), d.size());
    }
    std::printf("%zu inputs\n", dateien.size());
    return dateien.empty() ? 1 : 0;
}
