// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettspeicher.h"

#include "display/Bilder.h"
#include "display/Kunst.h"
#include "files/Kunstspeicher.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <filesystem>
#include <future>
#include <mutex>
#include <vector>

namespace {

// Writes under way. The first picture does not wait for them; the program's
// end does (the futures wait when they are destroyed), so that a write is
// not cut off half-way more often than a crash would.
std::mutex Schreibsperre;
std::vector<std::future<void>> Schreibende;

// The cache folder and, per picture and scale, the start of its file names.
// One file per program build: a new build may draw differently.
struct Ort {
    std::string ordner, name, altlast;
};

Ort OrtFuer(const char* name, int faktor) {
    const QString oben = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    if (oben.isEmpty() || !programm.exists()) return {};
    const QString altlast = QStringLiteral("%1%2-").arg(QLatin1String(name)).arg(faktor);
    const QString datei = QStringLiteral("%1%2-%3.bild")
                              .arg(altlast)
                              .arg(programm.lastModified().toMSecsSinceEpoch(), 0, 16)
                              .arg(programm.size(), 0, 16);
    return {(oben + QStringLiteral("/wupe")).toStdString(), datei.toStdString(),
            altlast.toStdString()};
}

// The data folder's pictures lie in "kunst" in the working folder, beside
// the program's other data files.
std::string VorgezeichnetOrdner() {
    std::error_code ec;
    const std::filesystem::path hier = std::filesystem::current_path(ec);
    return ec || hier.empty() ? std::string() : (hier / "kunst").native();
}

Kunstform FormVon(const QImage& bild, int faktor) {
    return {std::uint32_t(bild.width()), std::uint32_t(bild.height()),
            std::uint32_t(bild.bytesPerLine()), std::uint32_t(bild.format()),
            std::uint32_t(faktor)};
}

} // namespace

QImage GespeichertesBild(const char* name, QSize logisch, QImage::Format format, int faktor,
                         const std::function<QImage()>& zeichne) {
    QImage bild(logisch * faktor, format);
    if (bild.isNull()) return zeichne();
    bild.setDevicePixelRatio(faktor);
    const Kunstform form = FormVon(bild, faktor);
    const std::span<std::byte> pixel{reinterpret_cast<std::byte*>(bild.bits()),
                                     std::size_t(bild.sizeInBytes())};
    if (const std::string daten = VorgezeichnetOrdner();
        !daten.empty() && LiesKunst(daten, VorgezeichneterName(name, faktor), form, pixel))
        return bild;
    const Ort ort = qGuiApp ? OrtFuer(name, faktor) : Ort{};
    if (ort.ordner.empty()) {
        bild = QImage();
        return zeichne();
    }
    if (LiesKunst(ort.ordner, ort.name, form, pixel)) return bild;
    const QSize groesse = bild.size();
    const qsizetype zeile = bild.bytesPerLine();
    bild = QImage(); // one copy of the picture at a time
    QImage gezeichnet = zeichne();
    if (gezeichnet.size() == groesse && gezeichnet.format() == format &&
        gezeichnet.bytesPerLine() == zeile) {
        // The picture is shared with the writer, not copied; nobody paints
        // into it, so it stays as it is until the write is done.
        const std::lock_guard sperre(Schreibsperre);
        Schreibende.push_back(std::async(std::launch::async, [ort, form, gezeichnet] {
            SchreibeKunst(ort.ordner, ort.name, ort.altlast, form,
                          {reinterpret_cast<const std::byte*>(gezeichnet.constBits()),
                           std::size_t(gezeichnet.sizeInBytes())});
        }));
    }
    return gezeichnet;
}

void WarteAufGespeicherteBilder() {
    std::vector<std::future<void>> offen;
    {
        const std::lock_guard sperre(Schreibsperre);
        offen.swap(Schreibende);
    }
    for (auto& f : offen) f.wait();
}

namespace {

// The pictures drawn ahead: name, logical size, format and drawing.
struct Vorgezeichnet {
    const char* name;
    QSize logisch;
    QImage::Format format;
    QImage (*zeichne)(int faktor);
};

const Vorgezeichnet Vorgezeichnete[] = {
    {"brett", {420, 422}, QImage::Format_RGB32, KunstOriginal},
    {"rstein",
     {56, 56},
     QImage::Format_ARGB32_Premultiplied,
     [](int faktor) { return MitSchluesselfarbe(KunstStein(1, faktor)); }},
    {"bstein",
     {56, 56},
     QImage::Format_ARGB32_Premultiplied,
     [](int faktor) { return MitSchluesselfarbe(KunstStein(2, faktor)); }},
};

QImage Gespeichert(const Vorgezeichnet& v, int faktor) {
    return GespeichertesBild(v.name, v.logisch, v.format, faktor,
                             [&v, faktor] { return v.zeichne(faktor); });
}

} // namespace

QImage GespeichertesBrett(int faktor) {
    return Gespeichert(Vorgezeichnete[0], faktor);
}

QImage GespeicherterStein(int spieler, int faktor) {
    return Gespeichert(Vorgezeichnete[spieler == 1 ? 1 : 2], faktor);
}

std::string VorgezeichneterName(const char* name, int faktor) {
    return std::string(name) + std::to_string(faktor) + "-" WUPE_KUNSTSTAND ".bild";
}

bool SchreibeVorgezeichnet(const std::string& ordner) {
    bool gut = true;
    for (const Vorgezeichnet& v : Vorgezeichnete)
        for (int faktor : {1, 2}) {
            const QImage bild = v.zeichne(faktor);
            const bool passt = bild.size() == v.logisch * faktor && bild.format() == v.format;
            // Older versions' files go, so that the folder holds one set.
            gut = passt &&
                  SchreibeKunst(ordner, VorgezeichneterName(v.name, faktor),
                                std::string(v.name) + std::to_string(faktor) + "-",
                                FormVon(bild, faktor),
                                {reinterpret_cast<const std::byte*>(bild.constBits()),
                                 std::size_t(bild.sizeInBytes())}) &&
                  gut;
        }
    return gut;
}
