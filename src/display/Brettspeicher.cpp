// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettspeicher.h"

#include "display/Kunst.h"
#include "files/Kunstspeicher.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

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

Kunstform FormVon(const QImage& bild, int faktor) {
    return {std::uint32_t(bild.width()), std::uint32_t(bild.height()),
            std::uint32_t(bild.bytesPerLine()), std::uint32_t(bild.format()),
            std::uint32_t(faktor)};
}

} // namespace

QImage GespeichertesBild(const char* name, QSize logisch, QImage::Format format, int faktor,
                         const std::function<QImage()>& zeichne) {
    const Ort ort = qGuiApp ? OrtFuer(name, faktor) : Ort{};
    if (ort.ordner.empty()) return zeichne();
    QImage bild(logisch * faktor, format);
    if (bild.isNull()) return zeichne();
    bild.setDevicePixelRatio(faktor);
    const Kunstform form = FormVon(bild, faktor);
    if (LiesKunst(ort.ordner, ort.name, form,
                  {reinterpret_cast<std::byte*>(bild.bits()), std::size_t(bild.sizeInBytes())}))
        return bild;
    const QImage gezeichnet = zeichne();
    if (gezeichnet.size() == bild.size() && gezeichnet.format() == format &&
        gezeichnet.bytesPerLine() == bild.bytesPerLine())
        SchreibeKunst(ort.ordner, ort.name, ort.altlast, form,
                      {reinterpret_cast<const std::byte*>(gezeichnet.constBits()),
                       std::size_t(gezeichnet.sizeInBytes())});
    return gezeichnet;
}

QImage GespeichertesBrett(int faktor) {
    return GespeichertesBild("brett", {420, 422}, QImage::Format_RGB32, faktor,
                             [faktor] { return KunstOriginal(faktor); });
}
