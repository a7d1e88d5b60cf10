// A fresh folder per test, removed afterwards, with small file helpers.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The constructor has mkdtemp create a uniquely named directory, Datei and Schreibe work on names
// beneath it, and the destructor deletes the whole tree, which is why copies are barred.
class TempOrdner {
  public:
    TempOrdner() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "wupe-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it needs the writable buffer of vorlage.
        pfad_ = ::mkdtemp(vorlage.data());
    }
    ~TempOrdner() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    std::string Pfad() const { return pfad_.string(); }
    std::string Datei(const std::string& name) const { return (pfad_ / name).string(); }

    std::string Schreibe(const std::string& name, const std::string& bytes) const {
        std::ofstream aus(Datei(name), std::ios::binary);
        aus << bytes;
        return Datei(name);
    }

  private:
    std::filesystem::path pfad_;
};

inline std::string LiesBytes(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}
