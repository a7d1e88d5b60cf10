// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test, removed with all it holds afterwards, and small
// file helpers. Plain C++, so that pure and window tests use the same one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempOrdner {
  public:
    TempOrdner() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "wupe-XXXXXX").string();
        if (!::mkdtemp(vorlage.data())) throw std::runtime_error("cannot create " + vorlage);
        pfad_ = vorlage;
    }
    ~TempOrdner() {
        namespace fs = std::filesystem;
        std::error_code ec, egal;
        // Rights a test took away must not stop the clean-up; each folder
        // gets them back before it is entered. Links, even ones that loop,
        // are not followed.
        fs::permissions(pfad_, fs::perms::owner_all, fs::perm_options::add, egal);
        for (fs::recursive_directory_iterator i(pfad_, ec), ende; !ec && i != ende; i.increment(ec))
            if (!i->is_symlink(egal) && i->is_directory(egal))
                fs::permissions(i->path(), fs::perms::owner_all, fs::perm_options::add, egal);
        fs::remove_all(pfad_, egal);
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
