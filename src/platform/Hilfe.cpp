#include "platform/Hilfe.h"

#include "lang/Hilfedokument.h"

#include <QDir>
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

QWidget* ErzeugeFenster(QWidget* eltern) {
    auto* w = new QWidget(eltern, Qt::Window);
    w->setObjectName("Hilfefenster");
    w->setWindowTitle("Wu-Pe - Hilfe");
    // Closing the help never ends the program, and the window is kept for reuse.
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->resize(640, 600);
    auto* browser = new QTextBrowser(w);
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
    box.exec();
}

} // namespace

void ZeigeHilfefenster(const QString& hilfedatei, QWidget* eltern, const HilfeMeldung& meldung) {
    const QString ordner = QDir::currentPath();
    const std::string pfad = FindeHilfedokument(hilfedatei.toStdString(), ordner.toStdString());
    if (pfad.empty()) {
        QString name = QString::fromStdString(HilfedokumentName(hilfedatei.toStdString()));
        QString text = "Die Hilfedatei\r\r" +
                       QDir(ordner).filePath(name.isEmpty() ? hilfedatei : name) +
                       "\r\rkonnte nicht gefunden werden.";
        (meldung ? meldung : Fehlerbox)(text, "Fehler", std::nullopt);
        return;
    }

    if (!fenster) fenster = ErzeugeFenster(eltern);
    auto* browser = fenster->findChild<QTextBrowser*>("Hilfetext");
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
