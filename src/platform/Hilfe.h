// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: our own viewer for the HTML help documents that stand in
// for the help files of the original platform.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// How a missing document is reported: text ("\r" breaks lines), caption and
// an optional top-left corner, as the platform's message box takes them.
using HilfeMeldung =
    std::function<void(const QString& text, const QString& titel, std::optional<QPoint> ecke)>;

// Shows the contents of the help document for the help file name, looked up
// in the working directory, in a non-modal window that is reused while it
// exists. A missing document is reported through meldung (by default an
// error box) and changes nothing else.
void ZeigeHilfefenster(const QString& hilfedatei, QWidget* eltern,
                       const HilfeMeldung& meldung = {});

// The help window while it exists, else nullptr.
QWidget* Hilfefenster();
