// SPDX-License-Identifier: GPL-3.0-or-later
// The empty board: black edge, rounded rails with square corner caps, a wood
// playing area and the 5 x 5 grid whose cells hold the stones at FeldPos.
#include "display/Kunst.h"
#include "display/KunstHilfe.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <system_error>
#include <thread>
#include <vector>

using namespace kunst;

namespace {

constexpr int Breite = 420, Hoehe = 422;
constexpr float Rand = 3;    // black edge
constexpr float Leiste = 28; // outer edge to playing area
// Grid line centres: a stone at FeldPos (+28 to its centre) sits exactly in
// the middle between two lines, 66 pixels apart.
constexpr float LinieX0 = 45, LinieY0 = 46, Abstand = 66;

// Light comes from the upper left, as on the stones.
constexpr float LichtX = -0.45f, LichtY = -0.6f, LichtZ = 0.66f;

// Smooth noise for the wide, slow variations of the wood. The lattice is
// worked out once and blended per row, so a pixel costs only a lookup.
class Flaechenrauschen {
  public:
    Flaechenrauschen(float sx, float sy, std::uint32_t saat) : sx_(sx), sy_(sy) {
        spalten_ = int(Breite * sx) + 2;
        const int zeilen = int(Hoehe * sy) + 2;
        werte_.resize(std::size_t(spalten_ * zeilen));
        zeile_.resize(std::size_t(spalten_));
        for (int j = 0; j < zeilen; ++j)
            for (int i = 0; i < spalten_; ++i)
                werte_[std::size_t(j * spalten_ + i)] = Zufall(i, j, saat);
    }
    void Zeile(float y) {
        const float v = y * sy_;
        const int j = int(v);
        const float ty = Glatt(0, 1, v - float(j));
        const float* w = &werte_[std::size_t(j * spalten_)];
        for (int i = 0; i < spalten_; ++i)
            zeile_[std::size_t(i)] = w[i] + (w[i + spalten_] - w[i]) * ty;
    }
    float operator()(float x) const {
        const float u = x * sx_;
        const int i = int(u);
        float t = u - float(i);
        t = t * t * (3 - 2 * t);
        return zeile_[std::size_t(i)] + (zeile_[std::size_t(i) + 1] - zeile_[std::size_t(i)]) * t;
    }

  private:
    float sx_, sy_;
    int spalten_;
    std::vector<float> werte_, zeile_;
};

// Reddish-brown grain running from top to bottom. Along a grain line
// everything depends on one number, the line's distance across the board,
// so the bands and fibres come from a table over that distance.
class Spielholz {
  public:
    Spielholz() : verzug_(0.011f, 0.004f, 11), flecken_(0.05f, 0.02f, 16) {
        tafel_.resize(Tafelgroesse);
        for (int k = 0; k < Tafelgroesse; ++k) {
            const float ring = float(k) / Fein;
            const float welle =
                0.5f + 0.5f * std::sin(ring * 0.23f + 2.2f * Rauschen(ring * 0.02f, 13));
            const float w2 = welle * welle;
            tafel_[std::size_t(k)] = {0.75f * w2 * w2, 0.07f * (Rauschen(ring * 1.3f, 14) - 0.5f)};
        }
    }
    void Zeile(float y) {
        y_ = y;
        zeilenVerzug_ = 3 * Rauschen(y * 0.03f, 12);
        verzug_.Zeile(y);
        flecken_.Zeile(y);
    }
    Farbe operator()(float x) const {
        const float ring = x + 16 * verzug_(x) + zeilenVerzug_;
        const Eintrag& e = tafel_[std::size_t(std::clamp(int(ring * Fein), 0, Tafelgroesse - 1))];
        const float korn = Zufall(int(x * 4), int(y_ * 0.5f), 15) - 0.5f;
        const Farbe f = Mische(Hell, Dunkel, e.maserung + 0.15f * flecken_(x));
        return Mal(f, 1 + e.faser + 0.035f * korn);
    }

  private:
    static constexpr float Fein = 16;
    static constexpr int Tafelgroesse = int((Breite + 40) * Fein);
    static constexpr Farbe Hell{114, 47, 19}, Dunkel{78, 28, 10};
    struct Eintrag {
        float maserung, faser;
    };
    Flaechenrauschen verzug_, flecken_;
    std::vector<Eintrag> tafel_;
    float y_ = 0, zeilenVerzug_ = 0;
};

// Dark wood along a rail: rings across it (`quer` 0..1) that wander slowly
// along it. The wandering depends only on the place along the rail.
struct Verlauf {
    float versatz, phase;
};
Verlauf Leistenverlauf(float laengs, std::uint32_t saat) {
    return {3 * Rauschen(laengs * 0.015f, saat), 3 * Rauschen(laengs * 0.006f, saat + 1)};
}
Farbe Leistenholz(Verlauf v, float quer, std::uint32_t saat) {
    float ring = quer * 25 + v.versatz;
    float welle = 0.5f + 0.5f * std::sin(ring * 0.9f + v.phase);
    float faser = Rauschen(ring * 2.1f, saat + 2) - 0.5f;
    Farbe f = Mische(Farbe{74, 38, 17}, Farbe{46, 22, 9}, 0.6f * welle * welle * welle);
    return Mal(f, 1 + 0.1f * faser);
}

// Brightness and sheen of a rail rounded across its width; `quer` runs 0..1
// along the axis that `licht` is the light's component of.
struct Glanz {
    float mal, plus;
};
Glanz Rundung(float quer, float licht) {
    float s = (quer - 0.5f) * 1.8f; // the surface normal's lean along that axis
    float nz = std::sqrt(1 - s * s);
    float diffus = std::max(0.0f, s * licht + nz * LichtZ);
    float d3 = diffus * diffus * diffus, d6 = d3 * d3, d12 = d6 * d6;
    return {0.35f + 0.95f * diffus, d12 * d12 * 70};
}

Farbe Kappe(float x, float y, float x0, float y0) {
    float u = x - x0, v = y - y0; // 0..25 inside the cap
    const float seite = Leiste - Rand;
    Farbe holz = Leistenholz(Leistenverlauf(u + v, 31), (u - v) / seite * 0.5f + 0.5f, 31);
    holz = Mal(holz, 1.12f);
    // Bevelled edges: light on the upper and left sides, shadow on the others.
    float links = u, oben = v, rechts = seite - u, unten = seite - v;
    float naechst = std::min({links, oben, rechts, unten});
    if (naechst < 1) return Mal(holz, 0.45f);
    if (naechst < 3.5f) {
        bool hell = naechst == links || naechst == oben;
        if (naechst == links && naechst == unten) hell = u > seite - v;
        return Mal(holz, hell ? 1.45f : 0.62f);
    }
    // A wooden peg in the middle.
    float r = std::hypot(u - seite / 2, v - seite / 2);
    if (r < 3.2f) return Mal(holz, 0.55f + 0.12f * (u - seite / 2 + v - seite / 2) / 3.2f);
    return holz;
}

// The playing area's wood at (x, y): the raised frame throws a shadow on
// its upper and left edge and leaves a dark seam along the other two.
Farbe Spielflaeche(Spielholz& spielholz, float x, float y) {
    const float rechts = Breite - Leiste, unten = Hoehe - Leiste;
    const float oben = y - Leiste, links = x - Leiste;
    const float rest = std::min(unten - y, rechts - x);
    float dunkel = 0;
    if (oben < 12 || links < 12) dunkel += 0.55f * std::exp(-std::min(oben, links) / 2.5f);
    if (rest < 6) dunkel += 0.3f * std::exp(-rest / 0.8f);
    return Mal(spielholz(x), 1 - dunkel);
}

// What the rails need once per device column: the rounding of the upright
// rails and the grain of the lying ones.
struct Spalten {
    std::vector<Glanz> Rundungen;
    std::vector<Verlauf> ObenZug, UntenZug;
    Spalten(int w, float k)
        : Rundungen(std::size_t(w)), ObenZug(std::size_t(w)), UntenZug(std::size_t(w)) {
        const float breite = Leiste - Rand, rechts = Breite - Leiste;
        for (int px = 0; px < w; ++px) {
            const float x = (float(px) + 0.5f) * k;
            const float quer = (x - (x < Leiste ? Rand : rechts)) / breite;
            Rundungen[std::size_t(px)] = Rundung(std::clamp(quer, 0.0f, 1.0f), LichtX);
            ObenZug[std::size_t(px)] = Leistenverlauf(x, 21);
            UntenZug[std::size_t(px)] = Leistenverlauf(x, 23);
        }
    }
};

// Fills the device rows von..bis-1 of a picture: black edge, rails, caps and
// the playing area, each with what it can work out once per row or column.
void Holz(uchar* bits, qsizetype proZeile, QSize groesse, int faktor, int von, int bis) {
    const float k = 1.0f / float(faktor);
    const float breite = Leiste - Rand, rechts = Breite - Leiste, unten = Hoehe - Leiste;
    const auto mitte = [k](int p) { return (float(p) + 0.5f) * k; };
    const int w = groesse.width();
    const Spalten spalten(w, k);
    const auto& spalteGlanz = spalten.Rundungen;
    const auto &obenZug = spalten.ObenZug, &untenZug = spalten.UntenZug;
    Spielholz spielholz;
    for (int py = von; py < bis; ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bits + py * proZeile);
        const float y = mitte(py);
        if (y < Rand || y > Hoehe - Rand) {
            std::fill(zeile, zeile + w, qRgb(0, 0, 0));
            continue;
        }
        const bool obenLeiste = y < Leiste;
        const bool untenLeiste = y > unten;
        const float zeileQuer = (y - (obenLeiste ? Rand : unten)) / breite;
        const Glanz zeileGlanz = Rundung(std::clamp(zeileQuer, 0.0f, 1.0f), LichtY);
        if (!obenLeiste && !untenLeiste) spielholz.Zeile(y);
        const Verlauf linksZug = Leistenverlauf(y, 25), rechtsZug = Leistenverlauf(y, 27);
        for (int px = 0; px < w; ++px) {
            const float x = mitte(px);
            Farbe f;
            if (x < Rand || x > Breite - Rand) {
                zeile[px] = qRgb(0, 0, 0);
                continue;
            }
            const bool linksLeiste = x < Leiste;
            const bool rechtsLeiste = x > rechts;
            if ((linksLeiste || rechtsLeiste) && (obenLeiste || untenLeiste)) {
                f = Kappe(x, y, linksLeiste ? Rand : rechts, obenLeiste ? Rand : unten);
            } else if (obenLeiste || untenLeiste) {
                const Verlauf& v = (obenLeiste ? obenZug : untenZug)[std::size_t(px)];
                f = Plus(Mal(Leistenholz(v, zeileQuer, obenLeiste ? 21 : 23), zeileGlanz.mal),
                         zeileGlanz.plus);
            } else if (linksLeiste || rechtsLeiste) {
                const Glanz& g = spalteGlanz[std::size_t(px)];
                const float quer = (x - (linksLeiste ? Rand : rechts)) / breite;
                f = Plus(Mal(Leistenholz(linksLeiste ? linksZug : rechtsZug, quer,
                                         linksLeiste ? 25 : 27),
                             g.mal),
                         g.plus);
            } else {
                f = Spielflaeche(spielholz, x, y);
            }
            zeile[px] = ZuRgb(f);
        }
    }
}

// Segments of the cell outlines, one colour per home area; a home cell's
// outline wins over the plain lines around it.
void Gitter(QPainter& p) {
    auto zelle = [&](int feld, const QColor& farbe) {
        int r = (feld - 1) / 5, c = (feld - 1) % 5;
        QPen stift(farbe, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(LinieX0 + Abstand * c, LinieY0 + Abstand * r, Abstand, Abstand));
    };
    for (int feld = 1; feld <= 25; ++feld) zelle(feld, QColor(181, 98, 40));
    for (int feld : {1, 2, 3, 4, 5, 6, 10}) zelle(feld, QColor(115, 115, 173));
    for (int feld : {16, 20, 21, 22, 23, 24, 25}) zelle(feld, QColor(200, 17, 17));
}

// A label centred on its ink, not on the font's line box, with a dark
// shadow so that it reads on the grain.
void Beschriftung(QPainter& p, const QString& text, QPointF mitte) {
    QFont schrift("DejaVu Sans");
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(13);
    schrift.setBold(true);
    QPainterPath pfad;
    pfad.addText(0, 0, schrift, text);
    pfad.translate(mitte - pfad.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 8, 2, 200));
    p.drawPath(pfad.translated(0.8, 0.9));
    p.setBrush(QColor(216, 108, 53));
    p.drawPath(pfad);
}

} // namespace

QImage KunstOriginal(int faktor) {
    QImage bild = NeuesBild(Breite, Hoehe, faktor, QImage::Format_RGB32);
    // The wood is most of the start-up cost of the artwork: two threads
    // share it, one per half of the rows.
    uchar* bits = bild.bits();
    const qsizetype proZeile = bild.bytesPerLine();
    const int haelfte = bild.height() / 2;
    try {
        std::thread unten(Holz, bits, proZeile, bild.size(), faktor, haelfte, bild.height());
        Holz(bits, proZeile, bild.size(), faktor, 0, haelfte);
        unten.join();
    } catch (const std::system_error&) {
        Holz(bits, proZeile, bild.size(), faktor, 0, bild.height());
    }
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    Gitter(p);
    if (!qGuiApp) return bild; // fonts need the GUI application; the board works without labels
    const float obenMitte = (Rand + Leiste) / 2, untenMitte = Hoehe - obenMitte;
    const float linksMitte = (Rand + Leiste) / 2, rechtsMitte = Breite - linksMitte;
    for (int i = 0; i < 5; ++i) {
        const float spalte = LinieX0 + Abstand * (i + 0.5f), zeile = LinieY0 + Abstand * (i + 0.5f);
        const QString buchstabe(QChar('A' + i)), zahl = QString::number(i + 1);
        Beschriftung(p, buchstabe, {spalte, obenMitte});
        Beschriftung(p, buchstabe, {spalte, untenMitte});
        Beschriftung(p, zahl, {linksMitte, zeile});
        Beschriftung(p, zahl, {rechtsMitte, zeile});
    }
    return bild;
}
