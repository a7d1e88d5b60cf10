// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Hilfe.h"

#include "lang/Hilfedokument.h"
#include "platform/Plattform.h"
#include "platform/Texte.h"

#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QPointer<QWidget> fenster;

// Loads pages and pictures only from the help's own folder, only as regular
// files of a sensible size, and never waits on a pipe or a device; nothing
// from the network. What it refuses comes back empty, and a picture always
// comes back decoded (an empty one when refused or broken): for a null answer
// or undecodable bytes Qt would open the file by its name itself.
class HilfeBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QString Ordner;

    QVariant loadResource(int typ, const QUrl& name) override {
        const bool erlaubt = typ == QTextDocument::HtmlResource ||
                             typ == QTextDocument::ImageResource ||
                             typ == QTextDocument::StyleSheetResource;
        QString pfad;
        if (name.isRelative() && name.scheme().isEmpty())
            pfad = QDir(Ordner).filePath(name.path());
        else if (name.isLocalFile())
            pfad = name.toLocalFile();
        const bool bild = typ == QTextDocument::ImageResource;
        std::optional<std::string> inhalt;
        if (erlaubt && !pfad.isEmpty())
            inhalt = LiesHilfedatei(Ordner.toStdString(), pfad.toStdString(),
                                    bild ? MaxHilfebild : MaxHilfeseite);
        const QByteArray bytes =
            inhalt ? QByteArray(inhalt->data(), static_cast<qsizetype>(inhalt->size()))
                   : QByteArray();
        if (!bild) return bytes;
        QImage geladen = QImage::fromData(bytes);
        if (geladen.isNull()) {
            geladen = QImage(1, 1, QImage::Format_ARGB32);
            geladen.fill(Qt::transparent);
        }
        return geladen;
    }
};

QWidget* ErzeugeFenster(QWidget* eltern) {
    auto* w = new QWidget(eltern, Qt::Window);
    w->setObjectName("Hilfefenster");
    // Closing the help never ends the program, and the window is kept for reuse.
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->resize(640, 600);
    auto* browser = new HilfeBrowser(w);
    browser->setObjectName("Hilfetext");
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    new QShortcut(QKeySequence(Qt::Key_Escape), w, w, &QWidget::close);
    return w;
}

void Fehlerbox(const QString& text, const QString& titel, std::optional<QPoint> ecke) {
    QMessageBox box(QMessageBox::Critical, titel, QString(text).replace('\r', '\n'),
                    QMessageBox::Ok);
    if (ecke) box.move(*ecke);
    GehoertZumHauptfenster(box);
    box.exec();
}

} // namespace

void ZeigeHilfefenster(const QString& hilfedatei, QWidget* eltern, const HilfeMeldung& meldung) {
    const QString ordner = QDir::currentPath();
    std::string pfad = FindeHilfedokument(hilfedatei.toStdString(), ordner.toStdString());
    // A page too large to be help is as good as missing.
    if (!pfad.empty() && !LiesHilfedatei(ordner.toStdString(), pfad, MaxHilfeseite)) pfad.clear();
    if (pfad.empty()) {
        QString name = QString::fromStdString(HilfedokumentName(hilfedatei.toStdString()));
        const QString text =
            Tx(Ft::HilfedateiFehlt, QDir(ordner).filePath(name.isEmpty() ? hilfedatei : name));
        (meldung ? meldung : Fehlerbox)(text, Tx(Ft::Fehler), std::nullopt);
        return;
    }

    if (!fenster) fenster = ErzeugeFenster(eltern);
    // Kept for reuse: its title follows the language chosen since.
    fenster->setWindowTitle(Tx(Ft::TitelHilfe));
    auto* browser = fenster->findChild<HilfeBrowser*>("Hilfetext");
    browser->Ordner = ordner;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(pfad));
    if (browser->source() == url)
        browser->reload();
    else
        browser->setSource(url);
    browser->verticalScrollBar()->setValue(0);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

QWidget* Hilfefenster() {
    return fenster;
}
