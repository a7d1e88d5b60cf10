// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool SetzeQtSprache(const QString& code) {
    // One translator for the whole run, owned by the application.
    static QTranslator* uebersetzer = nullptr;
    // The translator becomes a child of the application object, so that object must exist before
    // the first call.
    if (!uebersetzer) uebersetzer = new QTranslator(QCoreApplication::instance());
    // Taken out first, so that both the return for "en" and a failed load leave the built-in
    // English, not the previous language.
    QCoreApplication::removeTranslator(uebersetzer);
    if (code == QLatin1String("en")) return true;
    if (!uebersetzer->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(uebersetzer);
}
