// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettspeicher.h"

#include "display/Kunst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// One file per picture, scale and program build: a new build may draw
// differently.
QString Datei(const char* name, int faktor) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    if (ordner.isEmpty() || !programm.exists()) return {};
    return QStringLiteral("%1/wupe/%2%3-%4-%5.rgb")
        .arg(ordner, QLatin1String(name))
        .arg(faktor)
        .arg(programm.lastModified().toMSecsSinceEpoch(), 0, 16)
        .arg(programm.size(), 0, 16);
}

bool Lies(const QString& pfad, QImage& bild) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) && f.size() == bild.sizeInBytes() &&
           f.read(reinterpret_cast<char*>(bild.bits()), bild.sizeInBytes()) == bild.sizeInBytes();
}

// Older builds' pictures of this name and scale go; a failed write only
// costs the drawing at the next start.
void Schreibe(const QString& pfad, const QImage& bild, const char* name, int faktor) {
    const QFileInfo ziel(pfad);
    QDir ordner = ziel.dir();
    if (!ordner.mkpath(QStringLiteral("."))) return;
    for (const QString& alt :
         ordner.entryList({QStringLiteral("%1%2-*").arg(QLatin1String(name)).arg(faktor)}))
        if (alt != ziel.fileName()) ordner.remove(alt);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
    f.commit();
}

} // namespace

QImage GespeichertesBild(const char* name, QSize logisch, QImage::Format format, int faktor,
                         const std::function<QImage()>& zeichne) {
    const QString pfad = qGuiApp ? Datei(name, faktor) : QString();
    if (pfad.isEmpty()) return zeichne();
    QImage bild(logisch * faktor, format);
    bild.setDevicePixelRatio(faktor);
    if (Lies(pfad, bild)) return bild;
    const QImage gezeichnet = zeichne();
    if (gezeichnet.size() == bild.size() && gezeichnet.format() == format &&
        gezeichnet.bytesPerLine() == bild.bytesPerLine())
        Schreibe(pfad, gezeichnet, name, faktor);
    return gezeichnet;
}

QImage GespeichertesBrett(int faktor) {
    return GespeichertesBild("brett", {420, 422}, QImage::Format_RGB32, faktor,
                             [faktor] { return KunstOriginal(faktor); });
}
