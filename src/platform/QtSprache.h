// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts (file dialogs, their questions, standard buttons)
// follow the language of the interface. They come from the translations the
// system installs for the toolkit; without them they stay English.
#pragma once

#include <QString>

// Replaces the toolkit's translations by those of a language ("de", "en",
// ...). English needs none. False when none are installed for the language;
// its texts are English then.
bool SetzeQtSprache(const QString& code);
