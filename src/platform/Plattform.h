// SPDX-License-Identifier: GPL-3.0-or-later
// The services a Windows program would take from its toolkit and the
// system, in a form our windows can call and a test can replace: modal
// dialogs, message boxes, file dialogs, ending the program, help and links.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QDialog;
class QWidget;

// Modal results, as callers branch on them.
namespace ModalResult {
inline constexpr int Ok = 1;
inline constexpr int Abbrechen = 2;
inline constexpr int Abbruch = 3;
inline constexpr int Ja = 6;
inline constexpr int Nein = 7;
} // namespace ModalResult

// Makes a dialog that has no parent widget a transient child of the program's
// main window, so that a compositor places it over that window; the dialog's
// own position stays its own.
void GehoertZumHauptfenster(QWidget& dialog);

struct DateiDialogWunsch {
    QString Titel;
    QString Filter;         // "Turnierdateien (*.SAV)|*.SAV"
    QString Erweiterung;    // default extension, without dot
    QString Ordner;         // initial folder
    QString Auswahl;        // file selected when the dialog opens, if any
    bool Speichern = false; // save dialog (asks before overwriting)
};

struct Plattform {
    // Shows a dialog modally and returns its modal result.
    std::function<int(QDialog&)> ZeigeModal;
    // Error box: icon, caption, one OK button. "\r" in the text breaks lines.
    // Without a position the box is centred on the screen; with one, its
    // top-left corner lies there.
    std::function<void(const QString& text, const QString& titel, std::optional<QPoint> ecke)>
        Meldung;
    // File dialog; an empty result means the user cancelled.
    std::function<QString(const DateiDialogWunsch&)> WaehleDatei;
    // Asks the application to end once the current event is handled.
    std::function<void()> BeendeProgramm;
    // Opens a web or mail address in the desktop's program; no report.
    std::function<void(const QString& url)> OeffneLink;
    // Shows the contents of a help file in our help window.
    std::function<void(const QString& hilfedatei)> ZeigeHilfe;
    // The program's own settings file; left empty (as in tests), nothing is
    // read or kept.
    std::function<std::string(std::string_view schluessel)> LiesEinstellung;
    std::function<void(std::string_view schluessel, std::string_view wert)> SchreibeEinstellung;
    // Where file dialogs start until a file has been chosen, when that is
    // not the working folder: the user's documents folder in the installed
    // game, whose working folder is hidden.
    QString Dokumentenordner;

    // The real services of a desktop session.
    static Plattform Standard();
};
