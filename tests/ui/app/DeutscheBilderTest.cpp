// SPDX-License-Identifier: GPL-3.0-or-later
// The German game looks exactly as it did before its texts became
// translatable: main window, settings, rule and victory dialogs, the info
// dialog and a load error box, each compared pixel by pixel with a picture
// kept beside this test. WUPE_BILDER_SCHREIBEN=1 writes the pictures anew.
#include "Fixture.h"
#include "Testdaten.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <cstdlib>

namespace {

class DeutscheBilder : public HauptfensterMitOrdner {
  protected:
    // The shipped language file, German chosen, in the working folder.
    void SetUp() override {
        HauptfensterMitOrdner::SetUp();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(Testdaten("../assets/sprache.ini").string()),
                                "sprache.ini"));
        F->Sprachstart();
    }

    // Compares with the kept picture; counts the differing pixels.
    static void Vergleiche(const QImage& bild, const char* name) {
        SCOPED_TRACE(name);
        const QString pfad =
            QString::fromStdString(Testdaten("ui/app/deutsch").string()) + "/" + name + ".png";
        const QImage jetzt = bild.convertToFormat(QImage::Format_RGB32);
        if (std::getenv("WUPE_BILDER_SCHREIBEN")) {
            ASSERT_TRUE(jetzt.save(pfad));
            return;
        }
        const QImage vorher = QImage(pfad).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(vorher.isNull()) << pfad.toStdString();
        ASSERT_EQ(jetzt.size(), vorher.size());
        int anders = 0;
        for (int y = 0; y < jetzt.height(); ++y)
            for (int x = 0; x < jetzt.width(); ++x)
                anders += jetzt.pixel(x, y) != vorher.pixel(x, y);
        EXPECT_EQ(anders, 0);
    }

    // A dialog given to the platform: pictured, then closed with `ergebnis`.
    static std::function<int(QDialog&)> Foto(const char* name, int ergebnis) {
        return [name, ergebnis](QDialog& d) {
            d.show();
            Vergleiche(d.grab().toImage(), name);
            d.done(ergebnis);
            return ergebnis;
        };
    }
};

TEST_F(DeutscheBilder, FensterUndDialogeWieZuvor) {
    Vergleiche(F->grab().toImage(), "hauptfenster");
    Antworten.push_back(Foto("einstellungen", ModalResult::Abbrechen));
    F->NewGameClick(false);
    Antworten.push_back(Foto("regeln", ModalResult::Ok));
    F->Optionenform->RRegeln->SetzeItemIndex(2);
    // Custom rules and a time limit: every text of both bars in use.
    TTurnier& t = F->D.Turnier;
    t.Regel = 2;
    t.ErlaubtSenkrecht = t.ErlaubtWaagerecht = t.ErlaubtTausch = 1;
    t.Zeitmodus = 2;
    t.Restzeit1 = 855;
    t.AmZug = 1;
    F->AktuallisiereSpielfeld();
    Vergleiche(F->grab().toImage(), "hauptfenster-auswahl");
    Antworten.push_back(Foto("sieg", ModalResult::Nein));
    F->Zeige(F->Ablauf.SpielEnde(2));
    Antworten.push_back(Foto("info", ModalResult::Ok));
    F->InfoClick();
}

// The real error box of a load that finds no tournament in the file.
TEST_F(DeutscheBilder, LadefehlerWieZuvor) {
    QFile kaputt(Pfad("kaputt.SAV"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(QByteArray(168, 'x'));
    kaputt.close();
    Dateiantworten.push_back(Pfad("kaputt.SAV"));
    bool gezeigt = false;
    P.Meldung = [&](const QString& t, const QString& ti, std::optional<QPoint> e) {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            Vergleiche(box->grab().toImage(), "ladefehler");
            gezeigt = true;
            box->close();
        });
        Plattform::Standard().Meldung(t, ti, e);
    };
    F->LoadGameClick();
    EXPECT_TRUE(gezeigt);
}

} // namespace
