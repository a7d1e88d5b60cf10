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

// One file per scale and program build: a new build may draw differently.
QString Datei(int faktor) {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    if (ordner.isEmpty() || !programm.exists()) return {};
    return QStringLiteral("%1/wupe/brett%2-%3-%4.rgb")
        .arg(ordner)
        .arg(faktor)
        .arg(programm.lastModified().toMSecsSinceEpoch(), 0, 16)
        .arg(programm.size(), 0, 16);
}

bool Lies(const QString& pfad, QImage& bild) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) && f.size() == bild.sizeInBytes() &&
           f.read(reinterpret_cast<char*>(bild.bits()), bild.sizeInBytes()) == bild.sizeInBytes();
}

// Older builds' boards of this scale go; a failed write only costs the
// drawing at the next start.
void Schreibe(const QString& pfad, const QImage& bild, int faktor) {
    const QFileInfo ziel(pfad);
    QDir ordner = ziel.dir();
    if (!ordner.mkpath(QStringLiteral("."))) return;
    for (const QString& alt : ordner.entryList({QStringLiteral("brett%1-*").arg(faktor)}))
        if (alt != ziel.fileName()) ordner.remove(alt);
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(reinterpret_cast<const char*>(bild.constBits()), bild.sizeInBytes());
    f.commit();
}

} // namespace

QImage GespeichertesBrett(int faktor) {
    const QString pfad = qGuiApp ? Datei(faktor) : QString();
    if (pfad.isEmpty()) return KunstOriginal(faktor);
    QImage bild(420 * faktor, 422 * faktor, QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    if (Lies(pfad, bild)) return bild;
    bild = KunstOriginal(faktor);
    Schreibe(pfad, bild, faktor);
    return bild;
}
