// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Plattform.h"

#include "lang/Einstellungen.h"
#include "platform/Hilfe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMetaObject>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace {

// "Beschreibung (*.SAV)|*.SAV" -> "Beschreibung (*.SAV *.sav)": the part before
// the bar is what the user reads; our file systems tell letter case apart, so
// both spellings of the extension are listed.
QString QtFilter(const QString& filter) {
    QStringList teile = filter.split('|');
    if (teile.size() < 2) return filter;
    QString beschreibung = teile[0];
    QStringList muster = teile[1].split(';', Qt::SkipEmptyParts);
    QStringList alle;
    for (const QString& m : muster) {
        alle << m;
        if (!alle.contains(m.toLower())) alle << m.toLower();
    }
    int klammer = beschreibung.indexOf('(');
    if (klammer >= 0) beschreibung = beschreibung.left(klammer).trimmed();
    return beschreibung + " (" + alle.join(' ') + ")";
}

void ZeigeFehlerbox(const QString& text, const QString& titel, std::optional<QPoint> ecke) {
    QMessageBox box(QMessageBox::Critical, titel, QString(text).replace('\r', '\n'),
                    QMessageBox::Ok);
    if (ecke) box.move(*ecke);
    GehoertZumHauptfenster(box);
    box.exec();
}

// The save dialog takes a name only in a folder that exists, as the open
// dialog does: a path into a missing folder is refused on the spot, with the
// toolkit's own message, and the dialog stays open.
class Dateidialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList gewaehlt = selectedFiles();
        if (acceptMode() == AcceptSave && !gewaehlt.isEmpty()) {
            const QFileInfo datei(gewaehlt.first());
            if (!datei.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1\nDirectory not found.\nPlease verify "
                                                     "the correct directory name was given.")
                                         .arg(datei.absolutePath()));
                return;
            }
        }
        QFileDialog::accept();
    }
};

QString DateiDialog(const DateiDialogWunsch& w) {
    Dateidialog dlg(nullptr, w.Titel, w.Ordner, QtFilter(w.Filter));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(w.Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(w.Speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!w.Erweiterung.isEmpty()) dlg.setDefaultSuffix(w.Erweiterung);
    if (!w.Auswahl.isEmpty()) dlg.selectFile(w.Auswahl);
    GehoertZumHauptfenster(dlg);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

// The XDG documents folder, or the home folder when it does not exist.
QString DokumenteDesNutzers() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !d.isEmpty() && QDir(d).exists() ? d : QDir::homePath();
}

} // namespace

void GehoertZumHauptfenster(QWidget& dialog) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(w) || !w->isVisible() || !w->windowHandle()) continue;
        dialog.winId();
        if (QWindow* fenster = dialog.windowHandle())
            fenster->setTransientParent(w->windowHandle());
        return;
    }
}

Plattform Plattform::Standard() {
    Plattform p;
    p.ZeigeModal = [](QDialog& d) { return d.exec(); };
    p.Meldung = ZeigeFehlerbox;
    p.WaehleDatei = DateiDialog;
    // Queued, so that the program ends after the current event, also when a
    // modal dialog is still closing or the main loop has not started yet.
    p.BeendeProgramm = [] {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };
    p.OeffneLink = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    p.ZeigeHilfe = [](const QString& datei) { ZeigeHilfefenster(datei, nullptr, ZeigeFehlerbox); };
    p.LiesEinstellung = [](std::string_view k) { return ::LiesEinstellung(k); };
    p.SchreibeEinstellung = [](std::string_view k, std::string_view w) {
        ::SchreibeEinstellung(k, w);
    };
    // The launcher of the installed game says so; the game it starts works
    // in a hidden folder of the user's, no place to look for tournaments.
    if (qEnvironmentVariable("WUPE_INSTALLIERT") == "1") p.Dokumentenordner = DokumenteDesNutzers();
    return p;
}
