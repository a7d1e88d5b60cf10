#include "dialogs/SiegForm.h"

#include "display/Bilder.h"
#include "game/Spieldaten.h"
#include "game/Turnierablauf.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "sound/Klang.h"

#include <QShowEvent>

TSiegForm::TSiegForm(Spieldaten& d, Klang& k, Plattform& p, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), D(d), K(k),
      P(p) {
    setWindowTitle(QStringLiteral("Siegerehrung"));
    RichteDialogEin(*this, 282, 163);

    Panel1 = new TPanel(this);
    Panel1->setGeometry(8, 8, 265, 113);

    Label2 = new TLabel(Panel1, QStringLiteral("Soll es noch ein Spiel sein ?"), 42, 88, 166, 16);
    Label2->setFont(DialogSchrift(13));

    SiegerName = new TLabel(Panel1, QStringLiteral("Name"), 7, 40, 250, 24, true);
    SiegerName->setAlignment(Qt::AlignCenter);
    SiegerName->setFont(DialogSchrift(19, true));
    QPalette weiss = SiegerName->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    SiegerName->setPalette(weiss);

    Label1 = new TLabel(Panel1, QStringLiteral("SIEGER IM LETZTEN SPIEL WAR"), 16, 16, 234, 16);
    Label1->setFont(DialogSchrift(13, true));

    Bevel2 = new TBevel(Panel1);
    Bevel2->setGeometry(13, 70, 234, 5);

    NaechstesSpielButton = new TBitBtn(this, QStringLiteral("&Ja"), Glyphe("ja"), ModalResult::Ja);
    NaechstesSpielButton->setGeometry(22, 128, 110, 25);
    NaechstesSpielButton->setDefault(true);

    SpielEndeButton = new TBitBtn(this, QStringLiteral("&Nein"), Glyphe("nein"), ModalResult::Nein);
    SpielEndeButton->setGeometry(151, 128, 110, 25);
    SpielEndeButton->OnClick = [this] { SpielEndeButtonClick(); };

    setTabOrder(NaechstesSpielButton, SpielEndeButton);
}

void TSiegForm::FormShow() {
    if (!D.SoundKarte || D.Turnier.MitTon != 1) return;
    K.SpieleEffekt(SiegerName->text() == QString::fromUtf8(NameDesComputers) ? "ton3.wav"
                                                                             : "ton4.wav");
}

void TSiegForm::SpielEndeButtonClick() {
    P.BeendeProgramm();
}

void TSiegForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}

void TSiegForm::reject() {
    SpielEndeButton->click();
}
