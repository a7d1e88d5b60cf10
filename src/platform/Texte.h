// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the window in the language shown now, as the toolkit takes it.
#pragma once

#include "lang/Fenstertexte.h"

#include <QString>

inline QString Tx(Ft t) {
    return QString::fromStdString(Wort(t));
}

// The text with "%1", "%2" ... filled in.
template <typename... Werte> QString Tx(Ft t, const Werte&... werte) {
    return QString::fromStdString(Fuelle(Wort(t), {QString(werte).toStdString()...}));
}
