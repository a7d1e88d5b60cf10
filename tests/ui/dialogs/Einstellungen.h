// SPDX-License-Identifier: GPL-3.0-or-later
// A settings dialog with its rule dialog, a fresh tournament and programmed
// desktop services.
#pragma once

#include "Hilfen.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "game/Spieldaten.h"
#include "game/Turnierablauf.h"
#include "platform/Steuerelemente.h"

struct Einstellungen {
    Spieldaten d;
    // As at the program's start: the record is seeded before the dialog exists.
    bool vorgaben = (Einstellungsvorgaben(d.Turnier), true);
    Dienste s;
    TRegelnForm regeln{d};
    TOptionenform form{d, regeln, s.P};

    void Mensch() { form.RGegner->SetzeItemIndex(1); }
    QString Zahl() const { return form.SAnzahl->text(); }
};
