// SPDX-License-Identifier: GPL-3.0-or-later
// Programmed answers in place of the desktop services, a recorder in place
// of the sound device, and checks shared by the dialog tests.
#pragma once

#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "sound/Klang.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << "," << p.y();
}
inline void PrintTo(const QSize& g, std::ostream* os) {
    *os << g.width() << "x" << g.height();
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

// Records what the program asks of the sound device.
struct KlangRecorder : Klang {
    bool Geraet = true;
    bool MusikOk = true;
    std::vector<std::string> Effekte;
    std::vector<std::string> Musik; // "start:<path>" / "stop"
    std::atomic<int> Fragen{0};     // asked from any thread
    bool GeraetVorhanden() override {
        ++Fragen;
        return Geraet;
    }
    void SpieleEffekt(const std::string& d) override { Effekte.push_back(d); }
    bool StarteMusik(const std::string& p) override {
        Musik.push_back("start:" + p);
        return MusikOk;
    }
    void StoppeMusik() override { Musik.push_back("stop"); }
};

struct Meldungseintrag {
    QString Text, Titel;
    std::optional<QPoint> Ecke;
};

// The fake platform of the window and dialog tests: programmed answers in
// place of the desktop services, and a record of what was asked of them.
struct Dienste {
    // Each dialog shown takes the next answer; the function may act on the
    // dialog (tick boxes, fill fields) before it returns a modal result.
    std::deque<std::function<int(QDialog&)>> Antworten;
    // The answer when none is queued: by default the dialog is shown (so
    // that its FormShow runs), left as it is and closed with OK.
    std::function<int(QDialog&)> Modal = [](QDialog& d) {
        d.show();
        d.done(ModalResult::Ok);
        return ModalResult::Ok;
    };
    std::vector<QString> GezeigteDialoge; // class names, in order
    std::vector<Meldungseintrag> Meldungen;
    std::deque<QString> Dateiantworten; // what the file dialog answers; none left = cancelled
    std::vector<DateiDialogWunsch> Dateiwuensche;
    std::vector<QString> Links;
    int Beendet = 0;
    Plattform P;

    Dienste() {
        P.ZeigeModal = [this](QDialog& d) {
            GezeigteDialoge.push_back(d.metaObject()->className());
            if (Antworten.empty()) return Modal(d);
            auto a = Antworten.front();
            Antworten.pop_front();
            return a(d);
        };
        P.Meldung = [this](const QString& t, const QString& ti, std::optional<QPoint> e) {
            Meldungen.push_back({t, ti, e});
        };
        P.WaehleDatei = [this](const DateiDialogWunsch& w) {
            Dateiwuensche.push_back(w);
            if (Dateiantworten.empty()) return QString();
            QString a = Dateiantworten.front();
            Dateiantworten.pop_front();
            return a;
        };
        P.BeendeProgramm = [this] { ++Beendet; };
        P.OeffneLink = [this](const QString& url) { Links.push_back(url); };
        P.ZeigeHilfe = [](const QString&) {};
    }
    // The services keep pointers to this object.
    Dienste(const Dienste&) = delete;
    Dienste& operator=(const Dienste&) = delete;
};

struct Lage {
    const QWidget* Element;
    const QWidget* Eltern;
    QRect Rechteck; // an empty size: only the position is checked
};

inline void PruefeLagen(const std::vector<Lage>& lagen) {
    for (const Lage& l : lagen) {
        SCOPED_TRACE(l.Element->metaObject()->className());
        EXPECT_EQ(l.Element->parentWidget(), l.Eltern);
        if (l.Rechteck.isEmpty())
            EXPECT_EQ(l.Element->pos(), l.Rechteck.topLeft());
        else
            EXPECT_EQ(l.Element->geometry(), l.Rechteck);
    }
}

inline void PruefeFesteGroesse(const QDialog& d, int b, int h) {
    EXPECT_EQ(d.size(), QSize(b, h));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

inline bool HatSchliessfeld(const QDialog& d) {
    return d.windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

// No caption of a label or a box is cut off by its own edges.
inline void PruefeTexteSichtbar(QWidget& w) {
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
        EXPECT_LE(l->fontMetrics().height(), l->height());
    }
    for (QAbstractButton* k : w.findChildren<QAbstractButton*>()) {
        if (k->text().isEmpty()) continue;
        SCOPED_TRACE(k->text().toStdString());
        if (auto* b = dynamic_cast<TBitBtn*>(k)) {
            const int inhalt = b->Glyphe().width() + b->Abstand +
                               b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
            EXPECT_LE(inhalt + 8, b->width());
        } else {
            EXPECT_LE(k->sizeHint().width(), k->width());
        }
    }
}

// Writes a picture of the dialog when WUPE_DIALOGBILDER names a folder, so
// a developer can look at it.
inline void Fotografiere(QWidget& w, const char* name) {
    if (const char* ordner = std::getenv("WUPE_DIALOGBILDER"))
        w.grab().save(QString::fromUtf8(ordner) + "/" + name + ".png");
}
