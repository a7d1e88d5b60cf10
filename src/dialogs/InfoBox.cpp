// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/InfoBox.h"

#include "dialogs/Hersteller.h"
#include "display/Bilder.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "platform/Texte.h"

#include <QLabel>
#include <algorithm>
#include <memory>

namespace {

// Builds and shows the modal information dialog. The TInfoBox constructor lays out the controls at
// fixed positions, and TInfoBoxDlg::Execute then sets name, version, icon and position before
// handing the box to the platform. Clicks on the two link labels go back to the platform through
// P, and the code the box closes with decides Execute's result. InfoPosition only computes a
// centred corner; it does not move anything itself.
TLabel* Zeile(QWidget* eltern, const QString& text, int x, int y, int b) {
    return new TLabel(eltern, text, x, y, b, 13, true);
}

// Changes a copy of the label's palette and sets it back, so the other colour roles keep their
// values.
void Faerbe(QLabel* label, const QColor& farbe) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
}

// Gives a label only the look of a link; the caller must assign OnClick to make it act.
TLabel* Verweis(QWidget* eltern, const char* text, int x, int y, int b) {
    auto* label = new TLabel(eltern, QString::fromUtf8(text), x, y, b, 13);
    Faerbe(label, Qt::blue);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

TInfoBox::TInfoBox(Plattform& p, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      P(p) {
    setWindowTitle(QStringLiteral("Info"));
    RichteDialogEin(*this, 277, 263);

    MainPanel = new TPanel(this);
    MainPanel->setGeometry(9, 5, 260, 215);

    ProgramIcon = new QLabel(MainPanel);
    ProgramIcon->setGeometry(20, 10, 32, 32);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(Tx(Ft::Programmsymbol));

    ProgramName = new TLabel(MainPanel, QStringLiteral("Programmname"), 70, 8, 170, 16, true);
    ProgramName->setFont(DialogSchrift(13, true));
    Faerbe(ProgramName, QColor(0, 0, 128));
    Version = Zeile(MainPanel, Tx(Ft::Version, QString()).trimmed(), 70, 30, 170);

    Bevel2 = new TBevel(MainPanel);
    Bevel2->setGeometry(13, 70, 234, 5);

    Copyright = Zeile(MainPanel, QString::fromUtf8(Hersteller::Copyright), 15, 77, 200);
    Copyright->setToolTip(Tx(Ft::Lizenz));
    Copyright->setAccessibleDescription(Tx(Ft::Lizenz));
    Strasse = Zeile(MainPanel, QString::fromUtf8(Hersteller::Strasse), 70, 92, 170);
    Ort = Zeile(MainPanel, QString::fromUtf8(Hersteller::Ort), 70, 107, 170);
    Telefon =
        Zeile(MainPanel, Tx(Ft::Telefon, QString::fromUtf8(Hersteller::Telefon)), 70, 122, 170);

    EMail = new TLabel(MainPanel, Tx(Ft::EMail), 70, 145, 32, 13);
    EMailAdresse = Verweis(MainPanel, Hersteller::EMail, 107, 145, 142);
    EMailAdresse->OnClick = [this] { EMailAdresseClick(); };
    EMailAdresse->setAccessibleDescription(Tx(Ft::LinkEMail));
    Hompage = new TLabel(MainPanel, Tx(Ft::Homepage), 70, 160, 58, 13);
    Homepageadresse = Verweis(MainPanel, Hersteller::HomepageText, 130, 160, 116);
    Homepageadresse->OnClick = [this] { HomepageadresseClick(); };
    Homepageadresse->setAccessibleDescription(Tx(Ft::LinkHomepage));

    Bevel1 = new TBevel(MainPanel);
    Bevel1->setGeometry(13, 182, 234, 5);

    OKButton = new TBitBtn(this, QStringLiteral("OK"), Glyphe("ok"), ModalResult::Ok);
    OKButton->setGeometry(94, 230, 80, 25);
    OKButton->Abstand = 15;
    OKButton->setDefault(true);
}

// Opens HomepageZiel rather than the text on show, which lacks the scheme.
void TInfoBox::HomepageadresseClick() {
    P.OeffneLink(QString::fromUtf8(Hersteller::HomepageZiel));
}

void TInfoBox::EMailAdresseClick() {
    P.OeffneLink(QStringLiteral("mailto:") + QString::fromUtf8(Hersteller::EMail));
}

// Closes with the program's own Abbrechen code instead of the Rejected result that
// QDialog::reject() would give.
void TInfoBox::reject() {
    done(ModalResult::Abbrechen);
}

bool TInfoBoxDlg::Execute(Plattform& p, QWidget* eltern) {
    // The box is freed on return although it may have a parent: a destroyed Qt child takes itself
    // off its parent's list, so it is not deleted twice.
    auto box = std::make_unique<TInfoBox>(p, eltern);
    box->ProgramName->setText(ProgramName);
    box->Version->setText(Tx(Ft::Version, Version));
    box->setWindowTitle(Tx(Ft::TitelInfo, ProgramName));
    box->move(Left, Top);
    box->ProgramIcon->setPixmap(ProgrammIcon().pixmap(32, 32));
    return p.ZeigeModal(*box) == ModalResult::Ok;
}

// Adds half the difference between the main window's size and 285 x 290 to its corner. With left
// 100 and width 800, x is 100 + 515 / 2 = 357; with left 10 and width 200 it is 10 - 42 = -32,
// which becomes 0.
QPoint InfoPosition(int mainLeft, int mainTop, int mainWidth, int mainHeight) {
    // Integer division truncates toward zero, as the placement asks.
    const long x = static_cast<long>(mainLeft) + (static_cast<long>(mainWidth) - 285) / 2;
    const long y = static_cast<long>(mainTop) + (static_cast<long>(mainHeight) - 290) / 2;
    // The upper bound is the largest value that the 16-bit Left and Top of TInfoBoxDlg can hold.
    return {static_cast<int>(std::clamp(x, 0L, 65535L)),
            static_cast<int>(std::clamp(y, 0L, 65535L))};
}
