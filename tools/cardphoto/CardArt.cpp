// SPDX-License-Identifier: MIT
#include "CardArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace CardArt {

namespace {

// 0.1 inch, the pitch of every through-hole part, at the photograph's scale.
constexpr double P = 4.75;

// splitmix64: tiny and the same on every platform, so the picture is reproducible.
class Rng
{
public:
    // The seed is the whole starting state, so equal seeds give equal sequences. Each user below
    // makes its own generator, and drawing more numbers in one place does not shift those in
    // another.
    explicit Rng(quint64 seed) : m_state(seed) {}

    // The state advances by a fixed odd step, and the shifts and multiplications mix a copy of it
    // into the result. Overflow is intended: unsigned arithmetic wraps modulo 2^64 on every
    // platform.
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is
    // at least 0 and always below 1.
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // The Box-Muller method: two uniform draws give one normally distributed value with mean 0 and
    // deviation 1. Taking 1 - uniform() moves the range to above 0 and up to 1, so the logarithm
    // never receives 0.
    double gauss()
    {
        const double u = 1.0 - uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2 * std::numbers::pi * uniform());
    }

private:
    quint64 m_state;
};

// Hashes a grid point to a fixed value from 0 to below 1. Negative coordinates wrap when cast to
// unsigned, which is well defined, and dividing by 2^32 brings the 32-bit hash into range.
double latticeValue(int x, int y, quint32 seed)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return h / 4294967296.0;
}

// Smooth noise between 0 and 1: the four surrounding lattice values are blended with weights that
// flatten out at the grid points, so no creases show along the grid. For a fraction of 0.25 the
// weight is 0.0625 * 2.5 = 0.156. Different seeds give unrelated patterns.
double valueNoise(double x, double y, quint32 seed)
{
    // floor rather than a plain cast, which would round negative coordinates towards 0 and make
    // the fractions below negative.
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = latticeValue(ix, iy, seed) * (1 - sx) + latticeValue(ix + 1, iy, seed) * sx;
    const double bottom =
        latticeValue(ix, iy + 1, seed) * (1 - sx) + latticeValue(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

const QColor Background(36, 38, 42);
const QColor Mask(26, 94, 54);
const QColor MaskOverCopper(50, 130, 74);
const QColor Silk(234, 236, 226);
const QColor TinLight(226, 228, 224);
const QColor Tin(176, 179, 178);
const QColor TinDark(104, 108, 108);
const QColor Drill(26, 27, 26);
const QColor RnYellow(212, 164, 44);

// Board coordinates are units of the 600 x 220 photograph before scaling. The right edge, 2 + 577
// = 579, is where drawBracket starts its strip, and the bottom edge lies at 200.
const QRectF Board(2, 3, 577, 197);
constexpr double TongueBottom = 216;
// Just below the board's bottom edge at 200, so the fingers lie on the tongue that reaches down to
// TongueBottom.
constexpr double FingerTop = 201.4;

// Centre of finger i in the right-hand group, counted from the left: finger 0 is at 416.375 and
// finger 30 at 558.875. Traces and part positions are derived from it, so they move with the
// fingers.
double finger8(int i)
{
    return 414.0 + (i + 0.5) * P;
}
double finger16(int j)
{
    return 405.0 - (18 - j - 0.5) * P;
}

// The size is given in points, which equals pixels only because renderPhoto sets its images to 72
// dots per inch. Hinting is off so that letters keep their proportions when the painter is scaled
// or rotated.
QFont silkFont(double pixels, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The 160 x 40 box serves to centre the text on a point and is meant to be larger than any label.
// Font and pen are those the caller has set.
void centredText(QPainter &p, QPointF centre, const QString &text)
{
    p.drawText(QRectF(centre.x() - 80, centre.y() - 20, 160, 40), Qt::AlignCenter, text);
}

// Leaves its font and pen set on the painter, so a caller that draws an outline afterwards has to
// set the silkscreen pen again.
void silkText(QPainter &p, QPointF centre, const QString &text, double pixels = 5.6)
{
    p.setFont(silkFont(pixels));
    p.setPen(Silk);
    centredText(p, centre, text);
}

// Square caps and mitred joins keep the corners of outlines sharp. The brush is cleared as well,
// or the next rectangle would be filled with whatever colour was used last.
void setSilkPen(QPainter &p, double width = 0.8)
{
    p.setPen(QPen(Silk, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
}

// A rectangle about the origin, for drawing inside PlacedPart::inFrame, where the origin is the
// part's centre.
QRectF centredRect(double halfWidth, double halfHeight)
{
    return QRectF(-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight);
}

// Light falls from the top left of the photograph whatever the painter's rotation.
void setLitBrush(QPainter &p, const QRectF &local, const QGradientStops &stops)
{
    // The rectangle is mapped to the screen, the gradient's ends are chosen there, and both are
    // mapped back, because a brush is given in local coordinates. For a part turned by 90 degrees
    // the gradient thus starts at the local bottom left corner, which is the top left on screen.
    const QTransform toScreen = p.transform();
    const QRectF s = toScreen.mapRect(local);
    const QTransform toLocal = toScreen.inverted();
    QLinearGradient g(toLocal.map(s.topLeft()),
                      toLocal.map(QPointF(s.left() + s.width() * 0.25, s.bottom())));
    g.setStops(stops);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
}

// The notch on the left marks the end where pin 1 is.
void dipOutline(QPainter &p, QPointF centre, double halfLength, double halfWidth)
{
    setSilkPen(p);
    p.drawRect(centredRect(halfLength, halfWidth).translated(centre));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise. From -90 over 180 degrees the
    // arc runs through the right-hand side, so the half circle bulges from the left edge into the
    // outline.
    p.drawArc(QRectF(centre.x() - halfLength - 2, centre.y() - 2, 4, 4), -90 * 16, 180 * 16);
}

// The gradient's centre is moved up and to the left to suggest a domed, shiny surface. A square
// pad marks pin 1, and a drilled one shows an open hole of 0.45 times the radius, for places with
// nothing fitted. The pen is left off, which via() relies on.
void pad(QPainter &p, QPointF c, double r, bool square = false, bool drilled = false)
{
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    g.setColorAt(0, TinLight);
    g.setColorAt(0.55, Tin);
    g.setColorAt(1, TinDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    if (square)
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    else
        p.drawEllipse(c, r, r);
    if (drilled) {
        p.setBrush(Drill);
        p.drawEllipse(c, r * 0.45, r * 0.45);
    }
}

// A pad with a smaller hole than pad() itself would drill. No pen is set here because pad() has
// just switched it off.
void via(QPainter &p, QPointF c)
{
    pad(p, c, 1.25);
    p.setBrush(Drill);
    p.drawEllipse(c, 0.5, 0.5);
}

// Round caps and joins let a trace run into a pad or another trace without a notch. The points are
// joined in the order given and the line is left open.
void trace(QPainter &p, const std::vector<QPointF> &points, double width = 1.2)
{
    p.setPen(QPen(MaskOverCopper, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.data(), int(points.size()));
}

// Every part is drawn in four passes so pads, silkscreen, shadows and bodies stack as on a card.
struct Part
{
    // The destructor is virtual because Parts deletes its elements through pointers to Part. The
    // passes default to nothing, so a part overrides just those it appears in: an empty footprint,
    // for instance, has no shadow and no body.
    virtual ~Part() = default;
    virtual void copper(QPainter &) const {}
    virtual void silk(QPainter &) const {}
    // An override only fills its shape. Brush, pen and offset come from renderPhoto, and a colour
    // set here would carry over to the shadows of the parts that follow.
    virtual void shadow(QPainter &) const {}
    virtual void body(QPainter &) const {}
};

using Parts = std::vector<std::unique_ptr<Part>>;

// A part laid along x about its centre, or turned a quarter when vertical.
struct PlacedPart : Part
{
    QPointF centre;
    bool vertical = false;
    // The printed reference and its place. refAt is in board coordinates and is used outside
    // inFrame, so the label stays level when the part is turned.
    QString ref;
    QPointF refAt;

    PlacedPart(QPointF c, bool v, QString r, QPointF at)
        : centre(c), vertical(v), ref(std::move(r)), refAt(at)
    {}

    // Runs draw with the origin at the part's centre, with x along the part. A quarter turn points
    // local x down the screen, so the left end of a part, where pin 1 is, comes out on top. The
    // restore also undoes pens, brushes and clipping set inside draw.
    template <typename Draw> void inFrame(QPainter &p, Draw draw) const
    {
        p.save();
        p.translate(centre);
        if (vertical)
            p.rotate(90);
        draw();
        p.restore();
    }
};

struct Dip : PlacedPart
{
    // The total over both rows; it has to be even, since half of it is taken as the length of a
    // row.
    int pins = 14;
    bool wide = false;
    QString mark;
    QString code;

    Dip(QPointF c, int n, bool w, bool v, QString m, QString d, QString r, QPointF at)
        : PlacedPart(c, v, std::move(r), at), pins(n), wide(w), mark(std::move(m)),
          code(std::move(d))
    {}

    // Distance from the centre to the outermost pin of a row. With 20 pins a row has 10 pins and 9
    // gaps, so this is 9 * 4.75 / 2 = 21.375.
    double halfSpan() const { return (pins / 2 - 1) * P / 2; }
    // The rows are 3 pitches apart on a narrow part and 6 on a wide one. drawTraces repeats these
    // distances to find the pins, so the two must agree.
    double halfRows() const { return wide ? 3 * P : 1.5 * P; }
    double halfLength() const { return halfSpan() + 0.62 * P; }
    double halfWidth() const { return wide ? 2.75 * P : 1.28 * P; }
    QRectF bodyRect() const { return centredRect(halfLength(), halfWidth()); }

    // Pin 1 sits at the notch end of the bottom row; numbering runs anticlockwise.
    QPointF localPin(int n) const
    {
        // For 20 pins, pin 1 is at the left of the bottom row, pin 10 at its right, pin 11
        // directly above pin 10, and pin 20 above pin 1.
        const int perRow = pins / 2;
        if (n <= perRow)
            return {-halfSpan() + (n - 1) * P, halfRows()};
        return {halfSpan() - (n - perRow - 1) * P, -halfRows()};
    }

    void copper(QPainter &p) const override
    {
        inFrame(p, [&] {
            for (int n = 1; n <= pins; ++n)
                pad(p, localPin(n), 1.55, n == 1);
        });
    }

    void silk(QPainter &p) const override
    {
        // The long sides of this outline run between the two rows of pads and end up under the
        // body. What stays visible is the 1.4 by which it is longer than the body at each end.
        inFrame(p, [&] { dipOutline(p, {}, halfLength() + 1.4, halfRows() - 2.4); });
        silkText(p, refAt, ref);
    }

    void shadow(QPainter &p) const override
    {
        inFrame(p, [&] { p.drawRoundedRect(bodyRect(), 1, 1); });
    }

    void body(QPainter &p) const override
    {
        inFrame(p, [&] {
            // Legs come before the body so that its edge covers their inner ends. Each leg runs
            // from the body's side to just beyond the pin centre.
            for (int n = 1; n <= pins; ++n) {
                const QPointF pin = localPin(n);
                const double sign = pin.y() > 0 ? 1 : -1;
                const double inner = sign * halfWidth();
                const double outer = sign * (halfRows() + 0.9);
                // A rectangle needs its upper edge first. In the bottom row of a narrow part inner
                // is 6.08 and outer 8.025; in the top row they are -6.08 and -8.025, so the
                // smaller one is then outer, hence the min and the abs.
                QRectF leg(pin.x() - 0.85, std::min(inner, outer), 1.7, std::abs(outer - inner));
                QRectF shoulder(pin.x() - 1.35, std::min(inner, inner + sign * 1.2), 2.7, 1.2);
                setLitBrush(p, leg, {{0, TinLight}, {1, TinDark}});
                p.drawRect(leg);
                p.drawRect(shoulder);
            }
            const QRectF b = bodyRect();
            setLitBrush(
                p, b,
                {{0, QColor(66, 66, 70)}, {0.18, QColor(36, 36, 39)}, {1, QColor(17, 17, 19)}});
            p.drawRoundedRect(b, 1, 1);
            p.setBrush(QColor(31, 31, 34));
            p.drawRect(b.adjusted(1.0, 1.0, -1.0, -1.0));
            p.save();
            // The notch is a full circle on the left edge, and clipping to the body leaves its
            // right half. The surrounding save and restore end the clipping before the markings
            // are drawn.
            p.setClipRect(b);
            p.setBrush(QColor(12, 12, 13));
            p.drawEllipse(QPointF(b.left(), 0), 1.8, 1.8);
            p.restore();
            // Wide parts also get a shallow round mark in the bottom left corner, which is the
            // corner of pin 1.
            if (wide) {
                p.setBrush(QColor(24, 24, 26));
                p.setPen(QPen(QColor(52, 52, 56), 0.4));
                p.drawEllipse(QPointF(b.left() + 3.6, b.bottom() - 3.6), 1.4, 1.4);
            }
            const QColor ink(188, 188, 182, 225);
            // The markings are drawn inside the part's frame, so on a vertical part they read
            // along its length, unlike the reference label.
            p.setPen(ink);
            if (wide) {
                p.setFont(silkFont(5.4, false));
                centredText(p, {1.5, -2.6}, mark);
                p.setFont(silkFont(4.4, false));
                centredText(p, {1.5, 3.4}, code);
            } else {
                p.setFont(silkFont(3.9, false));
                centredText(p, {1.0, -1.5}, mark);
                p.setFont(silkFont(3.3, false));
                centredText(p, {1.0, 2.5}, code);
            }
        });
    }
};

// Single-in-line resistor network, lying along its row of pins.
struct Sip : PlacedPart
{
    int pins = 10;
    QColor colour;
    QColor ink;
    QString mark;

    Sip(QPointF c, int n, bool v, QColor col, QColor i, QString m, QString r, QPointF at)
        : PlacedPart(c, v, std::move(r), at), pins(n), colour(col), ink(i), mark(std::move(m))
    {}

    // One row, so 10 pins have 9 gaps and reach 21.375 either side of the centre, the same as a
    // 20-pin Dip. That lets a network stand pin for pin beside a buffer.
    double halfSpan() const { return (pins - 1) * P / 2; }
    double halfLength() const { return halfSpan() + 2.0; }
    static constexpr double HalfThick = 2.5;
    QRectF bodyRect() const { return centredRect(halfLength(), HalfThick); }

    void copper(QPainter &p) const override
    {
        inFrame(p, [&] {
            for (int n = 0; n < pins; ++n)
                pad(p, {-halfSpan() + n * P, 0}, 1.5, n == 0);
        });
    }

    void silk(QPainter &p) const override
    {
        inFrame(p, [&] {
            setSilkPen(p);
            const double ht = HalfThick + 1.3;
            p.drawRect(centredRect(halfLength() + 1.2, ht));
            // This line lies half a pitch after the first pin and so divides pin 1 from the rest;
            // the dot on the body marks the same end.
            p.drawLine(QPointF(-halfSpan() + P / 2, -ht), QPointF(-halfSpan() + P / 2, ht));
        });
        silkText(p, refAt, ref);
    }

    void shadow(QPainter &p) const override
    {
        inFrame(p, [&] { p.drawRoundedRect(bodyRect(), 2, 2); });
    }

    void body(QPainter &p) const override
    {
        inFrame(p, [&] {
            const QRectF b = bodyRect();
            setLitBrush(p, b, {{0, colour.lighter(150)}, {0.35, colour}, {1, colour.darker(170)}});
            p.drawRoundedRect(b, 2.3, 2.3);
            p.setBrush(ink);
            p.drawEllipse(QPointF(b.left() + 2.2, 0), 0.8, 0.8);
            p.setPen(ink);
            p.setFont(silkFont(3.9, false));
            centredText(p, {1.5, 0.1}, mark);
        });
    }
};

// Shrouded 2 x 25 box header standing upright; only the shroud and pin tips show.
struct BoxHeader : Part
{
    QRectF rect;
    QString ref;

    BoxHeader(QRectF r, QString name) : rect(r), ref(std::move(name)) {}

    // Height of pin row k, counted from 0. The 25 rows have 24 gaps, 114 units, centred in the
    // shroud: a height of 119 leaves 2.5 above the first row. Group::pinY uses the same formula
    // for the traces, so both have to change together.
    double pinY(int k) const { return rect.top() + (rect.height() - 24 * P) / 2 + k * P; }

    void silk(QPainter &p) const override
    {
        setSilkPen(p);
        p.drawRect(rect.adjusted(-1.3, -1.3, 1.3, 1.3));
        p.setPen(Qt::NoPen);
        p.setBrush(Silk);
        // The triangle stands on the shroud's upper side with its tip pointing down at the
        // left-hand column, to mark the end where pin 1 is.
        const QPointF tip(rect.left() + 4.5, rect.top() - 2.2);
        p.drawPolygon(QPolygonF({tip, tip + QPointF(-1.6, -2.4), tip + QPointF(1.6, -2.4)}));
        silkText(p, {rect.center().x() + 2.5, rect.top() - 6.2}, ref);
    }

    void shadow(QPainter &p) const override { p.drawRoundedRect(rect, 1, 1); }

    void body(QPainter &p) const override
    {
        QLinearGradient g(rect.topLeft(), rect.bottomRight());
        g.setColorAt(0, QColor(58, 58, 62));
        g.setColorAt(0.08, QColor(38, 38, 41));
        g.setColorAt(1, QColor(22, 22, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(rect, 1, 1);
        const QRectF cavity = rect.adjusted(2.3, 2.0, -2.3, -2.0);
        p.setBrush(QColor(13, 13, 14));
        p.drawRect(cavity);
        // The key slot in the left wall, filled in the colour of the cavity so that the wall looks
        // open there.
        p.drawRect(QRectF(rect.left(), rect.center().y() - 5, 2.4, 10));
        p.setBrush(QColor(6, 6, 6));
        p.drawRect(QRectF(cavity.left(), cavity.top(), cavity.width(), 1.0));
        p.drawRect(QRectF(cavity.left(), cavity.top(), 0.8, cavity.height()));
        const double cx = rect.center().x();
        for (int k = 0; k < 25; ++k) {
            for (double x : {cx - P / 2, cx + P / 2}) {
                const QRectF pin(x - 1.3, pinY(k) - 1.3, 2.6, 2.6);
                // The pins throw their shadows inside the body. The common shadow image lies
                // beneath the bodies and could not show them, so a dark copy is drawn first, a
                // little down and to the right.
                p.setBrush(QColor(0, 0, 0, 150));
                p.drawRect(pin.translated(0.7, 0.8));
                QLinearGradient gold(pin.topLeft(), pin.bottomRight());
                gold.setColorAt(0, QColor(255, 232, 150));
                gold.setColorAt(0.45, QColor(222, 178, 78));
                gold.setColorAt(1, QColor(150, 106, 36));
                p.setBrush(gold);
                p.drawRect(pin);
            }
        }
    }
};

// Soldered turned half round: ON and switch 1 lie at the bottom right, as the program's switch
// drawing shows them. The printed marks turn with the part; light and shadow do not.
struct DipSwitch : Part
{
    QRectF rect;
    // Indexed from switch 1 at element 0; true puts the slider at the lower end on screen.
    std::array<bool, 7> on;

    DipSwitch(QRectF r, std::array<bool, 7> states) : rect(r), on(states) {}

    double pitch() const { return 5.4; }
    // Switch i (0 for switch 1) counted from the right.
    double position(int i) const { return rect.center().x() - (i - 3) * pitch(); }
    // Marks placed as on an upright part are drawn through this.
    QTransform turned() const
    {
        // Turns a point half round about the centre, so (x, y) becomes (2cx - x, 2cy - y). The
        // calls read in reverse for a point: it is moved to the origin, rotated, then moved back.
        const QPointF c = rect.center();
        return QTransform::fromTranslate(c.x(), c.y()).rotate(180).translate(-c.x(), -c.y());
    }
    // Where switch i would be on the upright part. Passed through turned() it lands on
    // position(i): switch 1 at centre - 16.2 goes to centre + 16.2.
    double uprightPosition(int i) const { return rect.center().x() + (i - 3) * pitch(); }

    void silk(QPainter &p) const override
    {
        setSilkPen(p);
        p.drawRect(rect.adjusted(-1.3, -1.3, 1.3, 1.3));
        // The numbers keep the room above the part, where the pads below leave none.
        for (int i = 0; i < 7; ++i) {
            const QPointF at(position(i), rect.top() - 5.0);
            p.save();
            // Each number is turned about its own centre, since its place already comes from
            // position(i), which counts from the right. Using turned() as well would move it to
            // the other side of the part.
            p.setTransform(QTransform::fromTranslate(at.x(), at.y()).rotate(180), true);
            silkText(p, {}, QString::number(i + 1), 5.4);
            p.restore();
        }
        p.save();
        p.setTransform(turned(), true);
        // Given at the upper left of the upright part, this mark appears at the lower right after
        // the turn. The arrow drawn below it points up before the turn and so down on screen,
        // towards the end where a slider is on.
        silkText(p, {rect.left() - 7.0, rect.top() + 4.0}, QStringLiteral("ON"), 5.4);
        p.setPen(Qt::NoPen);
        p.setBrush(Silk);
        const QPointF tip(rect.left() - 7.0, rect.top() + 7.4);
        p.drawPolygon(QPolygonF({tip, tip + QPointF(-1.8, 2.8), tip + QPointF(1.8, 2.8)}));
        p.drawRect(QRectF(tip.x() - 0.5, tip.y() + 2.6, 1.0, 2.8));
        p.restore();
    }

    void shadow(QPainter &p) const override { p.drawRoundedRect(rect, 1, 1); }

    void body(QPainter &p) const override
    {
        // This gradient is set outside turned() so that the light still comes from the top left.
        // Only the printed marks go through the transform.
        QLinearGradient g(rect.topLeft(), QPointF(rect.left() + 10, rect.bottom()));
        g.setColorAt(0, QColor(236, 84, 76));
        g.setColorAt(0.12, QColor(204, 36, 38));
        g.setColorAt(1, QColor(140, 18, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(rect, 1.2, 1.2);
        p.setBrush(QColor(188, 30, 34));
        p.drawRect(rect.adjusted(1.2, 1.2, -1.2, -1.2));
        p.save();
        p.setTransform(turned(), true);
        p.setPen(QColor(250, 240, 236, 210));
        p.setFont(silkFont(3.6));
        centredText(p, {rect.left() + 5.4, rect.top() + 3.3}, QStringLiteral("ON"));
        p.setFont(silkFont(3.2));
        for (int i = 0; i < 7; ++i)
            centredText(p, {uprightPosition(i), rect.bottom() - 3.1}, QString::number(i + 1));
        p.restore();
        for (int i = 0; i < 7; ++i) {
            // The wells are those of the upright part turned: they reach the bottom edge's marks.
            const QRectF slot(position(i) - 1.9, rect.bottom() - 6.2 - 13.2, 3.8, 13.2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(64, 8, 12));
            p.drawRect(slot);
            p.setBrush(QColor(30, 4, 6));
            p.drawRect(QRectF(slot.left(), slot.top(), slot.width(), 0.9));
            // The slider is 5.8 high in a well of 13.2. When on it ends 0.5 above the well's lower
            // edge, and when off it starts 0.5 below the upper edge, so the gap is the same at
            // either end.
            const QRectF slider(slot.left() + 0.25, on[i] ? slot.bottom() - 6.3 : slot.top() + 0.5,
                                slot.width() - 0.5, 5.8);
            p.setBrush(QColor(0, 0, 0, 140));
            p.drawRect(slider.translated(0.4, 0.9));
            QLinearGradient white(slider.topLeft(), slider.bottomRight());
            white.setColorAt(0, QColor(255, 255, 252));
            white.setColorAt(0.6, QColor(232, 232, 226));
            white.setColorAt(1, QColor(170, 170, 164));
            p.setBrush(white);
            p.drawRect(slider);
            p.setPen(QPen(QColor(150, 150, 146), 0.4));
            for (double y = slider.top() + 1.5; y < slider.bottom() - 0.5; y += 1.3)
                p.drawLine(QPointF(slider.left() + 0.4, y), QPointF(slider.right() - 0.4, y));
        }
    }
};

struct CeramicCap : PlacedPart
{
    QColor colour;

    CeramicCap(QPointF c, bool v, QColor col, QString r, QPointF at)
        : PlacedPart(c, v, std::move(r), at), colour(col)
    {}

    // Half the distance between the two leads, so the pads lie one pitch apart. The part works out
    // its own direction instead of using inFrame, which keeps the highlight on the blob at the top
    // left when it is vertical.
    QPointF axis() const { return vertical ? QPointF(0, P / 2) : QPointF(P / 2, 0); }
    QRectF blob() const
    {
        const double rx = vertical ? 2.1 : 3.2;
        const double ry = vertical ? 3.2 : 2.1;
        return centredRect(rx, ry).translated(centre);
    }

    void copper(QPainter &p) const override
    {
        pad(p, centre - axis(), 1.3);
        pad(p, centre + axis(), 1.3);
    }
    void silk(QPainter &p) const override
    {
        // A capacitor without a reference gets no label; addGroup passes an empty name for the one
        // between the two buffers.
        if (!ref.isEmpty())
            silkText(p, refAt, ref, 5.0);
    }
    void shadow(QPainter &p) const override { p.drawEllipse(blob()); }
    void body(QPainter &p) const override
    {
        const QRectF b = blob();
        QRadialGradient g(b.center() - QPointF(0.9, 0.9), 3.8);
        g.setColorAt(0, colour.lighter(175));
        g.setColorAt(0.35, colour);
        g.setColorAt(1, colour.darker(190));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(b);
    }
};

struct ElectrolyticCap : Part
{
    QPointF centre;
    double radius;
    QString ref;
    QPointF refAt;

    ElectrolyticCap(QPointF c, double r, QString name, QPointF at)
        : centre(c), radius(r), ref(std::move(name)), refAt(at)
    {}

    void silk(QPainter &p) const override
    {
        setSilkPen(p);
        p.drawEllipse(centre, radius + 1.3, radius + 1.3);
        silkText(p, centre + QPointF(-radius - 2.2, -radius - 0.5), QStringLiteral("+"), 5.5);
        silkText(p, refAt, ref);
    }
    void shadow(QPainter &p) const override { p.drawEllipse(centre, radius, radius); }
    void body(QPainter &p) const override
    {
        QRadialGradient sleeve(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
        sleeve.setColorAt(0, QColor(60, 74, 150));
        sleeve.setColorAt(1, QColor(14, 18, 52));
        p.setPen(Qt::NoPen);
        p.setBrush(sleeve);
        p.drawEllipse(centre, radius, radius);
        const QRectF outer(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        p.setBrush(QColor(168, 174, 198));
        // A pale wedge from 210 degrees over 50 degrees, at the lower left, as the stripe on the
        // sleeve. It reaches the centre, but the lid drawn next covers all except the outer ring.
        p.drawPie(outer, 210 * 16, 50 * 16);
        const double top = radius * 0.74;
        QRadialGradient lid(centre - QPointF(top * 0.5, top * 0.5), top * 1.8);
        lid.setColorAt(0, QColor(236, 237, 240));
        lid.setColorAt(0.5, QColor(186, 188, 192));
        lid.setColorAt(1, QColor(118, 120, 126));
        p.setBrush(lid);
        p.drawEllipse(centre, top, top);
        p.setPen(QPen(QColor(104, 106, 112), 0.55));
        p.drawLine(centre - QPointF(top * 0.7, 0), centre + QPointF(top * 0.7, 0));
        p.drawLine(centre - QPointF(0, top * 0.7), centre + QPointF(0, top * 0.7));
    }
};

struct Resistor : PlacedPart
{
    std::array<QColor, 4> bands;

    Resistor(QPointF c, bool v, std::array<QColor, 4> b, QString r, QPointF at)
        : PlacedPart(c, v, std::move(r), at), bands(b)
    {}

    static QRectF bodyRect() { return centredRect(5.6, 1.9); }

    void copper(QPainter &p) const override
    {
        inFrame(p, [&] {
            // The leads are 4 pitches apart, 9.5 to either side of the centre, while the body
            // reaches only 5.6. The wire drawn in the body pass bridges the rest.
            pad(p, {-2 * P, 0}, 1.4);
            pad(p, {2 * P, 0}, 1.4);
        });
    }
    void silk(QPainter &p) const override { silkText(p, refAt, ref, 5.0); }
    void shadow(QPainter &p) const override
    {
        inFrame(p, [&] { p.drawRoundedRect(bodyRect(), 1.5, 1.5); });
    }
    void body(QPainter &p) const override
    {
        inFrame(p, [&] {
            p.setPen(QPen(Tin, 0.8));
            p.drawLine(QPointF(-2 * P, 0), QPointF(2 * P, 0));
            const QRectF b = bodyRect();
            setLitBrush(p, b,
                        {{0, QColor(246, 226, 186)},
                         {0.4, QColor(214, 190, 146)},
                         {1, QColor(150, 122, 86)}});
            p.drawRoundedRect(b, 1.6, 1.6);
            // The bands are drawn slightly taller than the body and clipped to it. No save is
            // needed here because inFrame restores the clipping.
            p.setClipRect(b.adjusted(0.3, 0.3, -0.3, -0.3));
            // Three bands stand close together near the left end and the fourth is set apart,
            // which shows the end to read from. On a vertical resistor the first band is on top.
            const std::array<double, 4> at{-3.4, -1.9, -0.4, 2.8};
            for (int i = 0; i < 4; ++i) {
                p.setBrush(bands[i]);
                p.drawRect(QRectF(at[i] - 0.5, -2, 1.0, 4));
            }
        });
    }
};

// Footprints left empty on this card: pads and outline only.
struct EmptyDip : Part
{
    QPointF centre;
    int pins;
    QString ref;

    EmptyDip(QPointF c, int n, QString r) : centre(c), pins(n), ref(std::move(r)) {}

    void copper(QPainter &p) const override
    {
        // The same pin layout as a narrow, horizontal Dip, but with drilled pads, since no leg
        // fills the holes.
        const int perRow = pins / 2;
        const double half = (perRow - 1) * P / 2;
        for (int n = 0; n < perRow; ++n) {
            pad(p, centre + QPointF(-half + n * P, 1.5 * P), 1.6, n == 0, true);
            pad(p, centre + QPointF(-half + n * P, -1.5 * P), 1.6, false, true);
        }
    }
    void silk(QPainter &p) const override
    {
        dipOutline(p, centre, (pins / 2 - 1) * P / 2 + 3.6, 4.4);
        silkText(p, centre + QPointF(0.5, 0.2), ref, 5.0);
    }
};

struct EmptySocket : Part
{
    QRectF rect;

    explicit EmptySocket(QRectF r) : rect(r) {}

    // Two staggered rows of pads along each side, as a through-hole chip-carrier socket has.
    template <typename Fn> void forEachPad(Fn fn) const
    {
        const QPointF c = rect.center();
        const double ox = rect.width() / 2 - 5.0;
        const double oy = rect.height() / 2 - 5.0;
        for (int row = 0; row < 2; ++row) {
            // The second row lies 4.2 further in and is shifted by half a pitch, so its pads fall
            // between those of the first.
            const double inset = row * 4.2;
            const double shift = row * P / 2;
            // Along the top and bottom the outer row has 11 pads, from -5 to 5 pitches, and the
            // inner one 10, from -4.5 to 4.5. The added 0.01 keeps a rounding error from dropping
            // the last pad.
            for (double x = -5 * P + shift; x <= 5 * P + 0.01; x += P) {
                fn(QPointF(c.x() + x, c.y() - oy + inset));
                fn(QPointF(c.x() + x, c.y() + oy - inset));
            }
            for (double y = -6 * P + shift; y <= 6 * P + 0.01; y += P) {
                fn(QPointF(c.x() - ox + inset, c.y() + y));
                fn(QPointF(c.x() + ox - inset, c.y() + y));
            }
        }
    }

    void copper(QPainter &p) const override
    {
        forEachPad([&](QPointF at) { pad(p, at, 1.5, false, true); });
    }
    void silk(QPainter &p) const override
    {
        setSilkPen(p);
        const QRectF o = rect.adjusted(0.7, 0.7, -0.7, -0.7);
        // The top left corner is cut off by 5 units each way, to show how the chip is to be
        // turned.
        QPolygonF outline({o.topLeft() + QPointF(5, 0), o.topRight(), o.bottomRight(),
                           o.bottomLeft(), o.topLeft() + QPointF(0, 5)});
        p.drawPolygon(outline);
        const QRectF inner = rect.adjusted(12.5, 12.5, -12.5, -12.5);
        p.drawRect(inner);
        p.setPen(Qt::NoPen);
        p.setBrush(Silk);
        p.drawEllipse(QPointF(rect.center().x(), rect.top() + 3.2), 0.9, 0.9);
        silkText(p, {inner.center().x(), inner.center().y() - 5.5}, QStringLiteral("U9"), 7);
        silkText(p, {inner.center().x(), inner.center().y() + 4.5}, QStringLiteral("OPTION C"),
                 5.2);
    }
};

struct EmptyJumper : Part
{
    QRectF rect;
    int rows;
    QString ref;
    QPointF refAt;

    EmptyJumper(QRectF r, int n, QString name, QPointF at)
        : rect(r), rows(n), ref(std::move(name)), refAt(at)
    {}

    void copper(QPainter &p) const override
    {
        const QPointF c = rect.center();
        for (int k = 0; k < rows; ++k) {
            // Centres the rows about the middle of the rectangle. Dividing by 2.0 keeps the half
            // for an even number: with 6 rows the offsets run from -2.5 to 2.5 pitches. drawTraces
            // repeats this for JP1.
            const double y = c.y() + (k - (rows - 1) / 2.0) * P;
            pad(p, {c.x() - P / 2, y}, 1.6, k == 0, true);
            pad(p, {c.x() + P / 2, y}, 1.6, false, true);
        }
    }
    void silk(QPainter &p) const override
    {
        setSilkPen(p);
        p.drawRect(rect.adjusted(0.6, 0.6, -0.6, -0.6));
        silkText(p, refAt, ref, 5.0);
    }
};

struct MountingHole : Part
{
    QPointF centre;
    double radius;

    MountingHole(QPointF c, double r) : centre(c), radius(r) {}

    void copper(QPainter &p) const override
    {
        pad(p, centre, radius);
        // The hole is painted rather than cut: it shows the photograph's background colour and
        // darkens towards the upper left rim, as if that edge shaded it. The ring of 1.5 left
        // around it is the pad.
        QRadialGradient bore(centre + QPointF(0.6, 0.6), radius);
        bore.setColorAt(0, Background);
        bore.setColorAt(0.7, Background.darker(130));
        bore.setColorAt(1, QColor(8, 8, 8));
        p.setBrush(bore);
        p.drawEllipse(centre, radius - 1.5, radius - 1.5);
    }
};

struct Sticker : Part
{
    QRectF rect;

    explicit Sticker(QRectF r) : rect(r) {}

    void shadow(QPainter &p) const override { p.drawRect(rect); }
    void body(QPainter &p) const override
    {
        QLinearGradient paper(rect.topLeft(), rect.bottomRight());
        paper.setColorAt(0, QColor(246, 245, 238));
        paper.setColorAt(1, QColor(214, 212, 202));
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawRect(rect);
        // The bars come from a fixed seed, so the label keeps its pattern from one run to the
        // next. Bars and gaps are each 0.55, 1.1 or 1.65 wide.
        Rng rng(0x1f2e3d4c5b6a7988ull);
        p.setBrush(QColor(30, 30, 34));
        double x = rect.left() + 3;
        // A bar must start more than 4 units before the right edge. The widest one, 1.65,
        // therefore still ends inside the label.
        while (x < rect.right() - 4) {
            const double w = 0.55 + 0.55 * double(rng.next() % 3);
            p.drawRect(QRectF(x, rect.top() + 1.8, w, rect.height() - 7.6));
            x += w + 0.55 + 0.55 * double(rng.next() % 3);
        }
        p.setPen(QColor(50, 50, 54));
        p.setFont(silkFont(3.8, false));
        centredText(p, {rect.center().x(), rect.bottom() - 2.8}, QStringLiteral("S/N 36-041187"));
    }
};

struct Group
{
    QRectF header;
    double x0;

    // Takes a fraction so that a part can be centred between two pin rows. In the first group row
    // 5.5 lies at 39.5 + 26.125 = 65.625, the middle of rows 1 to 10.
    double pinY(double k) const { return header.top() + (header.height() - 24 * P) / 2 + k * P; }
    // The right-hand column of header pins, where the traces towards the chips begin.
    double headerPinX() const { return header.center().x() + P / 2; }
};

// The shrouds differ a little in size, so pin rows must be taken from pinY() and not from the top
// of the header. x0 is the left reference for the group's other parts.
const std::array<Group, 3> Groups{{
    {QRectF(7, 37, 17, 119), 29},
    {QRectF(134, 37, 19, 119), 158},
    {QRectF(255, 36, 18, 122), 278},
}};

struct GroupNames
{
    QString header, rnTop, rnBottom, ppi, bufferTop, bufferBottom, gate, capTop, capBottom, res;
    QString date;
};

const std::array<GroupNames, 3> Names{{
    {"J1", "RN1", "RN2", "U4", "U5", "U6", "U7", "C5", "C6", "R1", "9412"},
    {"J2", "RN3", "RN4", "U11", "U12", "U13", "U14", "C8", "C9", "R2", "9409"},
    {"J3", "RN5", "RN6", "U15", "U16", "U17", "U18", "C11", "C12", "R3", "9412"},
}};

// Values of the three-band resistors with tolerance: 10 k, 4.7 k, 1 k.
const QColor Brown(110, 60, 30), Black(24, 22, 22), Orange(226, 120, 30), Red(196, 36, 30),
    Yellow(226, 200, 40), Violet(120, 60, 150), GoldBand(176, 140, 60);

// Places one group's parts by the header's pin rows, so that straight traces meet their pins:
// networks and buffers cover rows 1 to 10 and 13 to 22, the 40-pin chip rows 3 to 22 and the
// 14-pin chip rows 2 to 8. drawTraces repeats the column offsets 18, 47 and 77 and has to follow
// any change to them.
void addGroup(Parts &parts, const Group &g, const GroupNames &n)
{
    const double x0 = g.x0;
    const QColor blue(46, 92, 176);
    const QColor ochre(206, 150, 52);
    parts.push_back(std::make_unique<Sip>(QPointF(x0 + 2.5, g.pinY(5.5)), 10, true, RnYellow,
                                          QColor(54, 38, 12), "A103J", n.rnTop,
                                          QPointF(x0 + 3.5, g.pinY(1) - 7.5)));
    parts.push_back(std::make_unique<Sip>(QPointF(x0 + 2.5, g.pinY(17.5)), 10, true, RnYellow,
                                          QColor(54, 38, 12), "A472J", n.rnBottom,
                                          QPointF(x0 + 3.5, g.pinY(22) + 7.5)));
    parts.push_back(std::make_unique<Dip>(QPointF(x0 + 18, g.pinY(5.5)), 20, false, true,
                                          "74HC541N", n.date, n.bufferTop,
                                          QPointF(x0 + 18.5, g.pinY(1) - 7.5)));
    parts.push_back(std::make_unique<Dip>(QPointF(x0 + 18, g.pinY(17.5)), 20, false, true,
                                          "74HC541N", n.date, n.bufferBottom,
                                          QPointF(x0 + 18.5, g.pinY(22) + 7.5)));
    parts.push_back(std::make_unique<Dip>(QPointF(x0 + 47, g.pinY(12.5)), 40, true, true,
                                          "VT82C55A-2", n.date + " 2J41", n.ppi,
                                          QPointF(x0 + 47.5, g.pinY(3) - 8.5)));
    parts.push_back(std::make_unique<Dip>(QPointF(x0 + 77, g.pinY(5)), 14, false, true, "74HC14N",
                                          n.date, n.gate, QPointF(x0 + 77.5, g.pinY(2) - 7.5)));
    // Rows 11 and 12 are free between the two buffers, and this capacitor sits in that gap.
    parts.push_back(std::make_unique<CeramicCap>(QPointF(x0 + 18, g.pinY(11.5)), false, blue,
                                                 QString(), QPointF()));
    parts.push_back(std::make_unique<CeramicCap>(QPointF(x0 + 77, g.pinY(10.5)), false, ochre,
                                                 n.capTop, QPointF(x0 + 77.5, g.pinY(10.5) - 5.5)));
    parts.push_back(std::make_unique<Resistor>(
        QPointF(x0 + 78, g.pinY(15)), true, std::array<QColor, 4>{Brown, Black, Orange, GoldBand},
        n.res, QPointF(x0 + 84.5, g.pinY(15))));
    parts.push_back(std::make_unique<CeramicCap>(QPointF(x0 + 78, g.pinY(20.5)), false, blue,
                                                 n.capBottom,
                                                 QPointF(x0 + 78.5, g.pinY(20.5) + 5.5)));
}

// The order in the list is the painting order within each pass, so where two parts overlap the
// later one lies on top.
Parts buildParts()
{
    Parts parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(std::make_unique<BoxHeader>(Groups[i].header, Names[i].header));
        addGroup(parts, Groups[i], Names[i]);
    }
    // Chosen so that the third pin of U1's lower row stands exactly over finger 22, and the
    // following pins over fingers 23 to 29. drawTraces computes the same value to draw these lines
    // straight.
    const double u1x = finger8(22) + 2.5 * P;
    parts.push_back(std::make_unique<Dip>(QPointF(u1x, 124), 20, false, false, "74HC245N", "9411",
                                          "U1", QPointF(u1x - 32.5, 124)));
    parts.push_back(std::make_unique<Dip>(QPointF(418, 28), 20, false, false, "74HC688N", "9410",
                                          "U2", QPointF(418, 13.5)));
    parts.push_back(std::make_unique<Dip>(QPointF(414, 58), 16, false, false, "74HC138N", "9412",
                                          "U3", QPointF(441.5, 58)));
    parts.push_back(std::make_unique<Sip>(QPointF(418, 82), 8, false, QColor(30, 30, 32),
                                          QColor(200, 200, 196), "4608X-1-103", "RN7",
                                          QPointF(444.5, 82)));
    parts.push_back(std::make_unique<DipSwitch>(QRectF(438, 108, 43, 26), AddressSwitchOn));
    parts.push_back(
        std::make_unique<EmptyJumper>(QRectF(384, 136, 17, 33), 6, "JP1", QPointF(392.5, 131)));
    parts.push_back(std::make_unique<EmptyDip>(QPointF(476.5, 148.5), 14, "U10"));
    parts.push_back(std::make_unique<EmptySocket>(QRectF(472, 16, 73, 81)));
    parts.push_back(
        std::make_unique<ElectrolyticCap>(QPointF(557, 104), 6.5, "C1", QPointF(557, 93)));
    parts.push_back(std::make_unique<CeramicCap>(QPointF(450, 28), true, QColor(46, 92, 176), "C2",
                                                 QPointF(456.5, 28)));
    parts.push_back(std::make_unique<CeramicCap>(QPointF(563, 126), true, QColor(206, 150, 52),
                                                 "C3", QPointF(563, 136.5)));
    parts.push_back(std::make_unique<Resistor>(QPointF(560, 40), true,
                                               std::array<QColor, 4>{Yellow, Violet, Red, GoldBand},
                                               "R4", QPointF(560, 25)));
    parts.push_back(std::make_unique<Resistor>(QPointF(560, 70), true,
                                               std::array<QColor, 4>{Brown, Black, Red, GoldBand},
                                               "R5", QPointF(560, 82)));
    parts.push_back(std::make_unique<MountingHole>(QPointF(12, 13), 3.6));
    parts.push_back(std::make_unique<MountingHole>(QPointF(12, 189), 3.6));
    parts.push_back(std::make_unique<Sticker>(QRectF(158, 180, 64, 16)));
    return parts;
}

QPainterPath boardOutline()
{
    const double l = Board.left(), t = Board.top(), r = Board.right(), e = Board.bottom();
    // The tongue's sides follow the outermost finger of either group, leaving some margin. The
    // slot between 405 and 413 falls in the gap between the groups.
    const double tl = finger16(0) - 4.2, tr = finger8(30) + 3.2;
    const double nl = 405.0, nr = 413.0, b = TongueBottom;
    QPainterPath path;
    // The path runs clockwise from the bevelled top left corner. The small steps of 1.2 to 1.6
    // bevel the tongue and the mouth of the slot.
    path.moveTo(l + 3, t);
    path.lineTo(r, t);
    path.lineTo(r, e);
    path.lineTo(tr, e);
    path.lineTo(tr, b - 1.6);
    path.lineTo(tr - 1.6, b);
    path.lineTo(nr + 1.2, b);
    path.lineTo(nr, b - 1.2);
    path.lineTo(nr, FingerTop + 1);
    // Rounds off the slot's upper end. The circle's centre is at FingerTop + 1, exactly where the
    // line before it stops, so the arc joins without a step and runs over the top to the left
    // side.
    path.arcTo(QRectF(nl, FingerTop - 3, nr - nl, 8), 0, 180);
    path.lineTo(nl, b - 1.2);
    path.lineTo(nl - 1.2, b);
    path.lineTo(tl + 1.6, b);
    path.lineTo(tl, b - 1.6);
    path.lineTo(tl, e);
    path.lineTo(l, e);
    path.lineTo(l, t + 3);
    path.closeSubpath();
    return path;
}

// Copper on the far side shows faintly through the laminate where this side has none.
void drawFarSide(QPainter &p)
{
    // Dark and mostly transparent, so these lines merely tint the mask. They are drawn before the
    // near side's traces, which hide them where the two cross.
    p.setPen(QPen(QColor(0, 30, 10, 46), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 7; ++i) {
        const double y = 178.0 + i * 2.4;
        p.drawLine(QPointF(40 + i * 3, y), QPointF(finger8(9 - i) - 1.5 * (6 - i), y));
    }
    for (int i = 0; i < 5; ++i) {
        const double y = 24.0 + i * 2.6;
        p.drawLine(QPointF(118 - i * 2, y), QPointF(392 - i * 2.6, y));
    }
    for (const Group &g : Groups)
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(g.x0 + 92 + i * 2.4, 40), QPointF(g.x0 + 92 + i * 2.4, 150));
}

// Copper on the component side, seen through the solder mask.
void drawTraces(QPainter &p)
{
    Rng rng(0x7261636573ull);
    // Vias are collected while the traces are drawn and painted at the very end. Drawn straight
    // away, they could be covered by a later trace.
    std::vector<QPointF> vias;

    // Supply rails along the top edge with drops to each chip's supply pin.
    p.setPen(QPen(MaskOverCopper, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(20, 9.5), QPointF(462, 9.5));
    p.setPen(QPen(MaskOverCopper, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(30, 19.5), QPointF(376, 19.5));
    // Twelve vias, 37 units apart and shifted by up to 6 either way so that the row does not look
    // ruled. The shift runs along the rail, so each stays on it.
    for (double x = 40; x < 460; x += 37)
        vias.push_back({x + rng.uniform(-6, 6), 9.5});

    for (const Group &g : Groups) {
        const double x0 = g.x0;
        // The pin columns of the group's chips, from the same centres as in addGroup and the row
        // distances in Dip::halfRows: 1.5 pitches either side for a narrow part, 3 for the wide
        // one.
        const double bufLeft = x0 + 18 - 1.5 * P, bufRight = x0 + 18 + 1.5 * P;
        const double ppiLeft = x0 + 47 - 3 * P, ppiRight = x0 + 47 + 3 * P;
        const double gateLeft = x0 + 77 - 1.5 * P, gateRight = x0 + 77 + 1.5 * P;
        trace(p, {{bufRight, 19.5}, {bufRight, g.pinY(1)}}, 1.4);
        trace(p, {{ppiRight + 1.5, 19.5}, {ppiRight + 1.5, g.pinY(3) - 3}, {ppiRight, g.pinY(3)}},
              1.4);
        trace(p, {{gateRight + 2, 19.5}, {gateRight + 2, g.pinY(2) - 2}, {gateRight, g.pinY(2)}},
              1.4);
        // Inputs run straight across: header, pull-up network, buffer, port chip.
        for (int k = 1; k <= 22; ++k) {
            const double y = g.pinY(k);
            // No buffer has a pin in these two rows, so the header is not connected here. The port
            // chip does have pins there, and each gets a short trace to a via.
            if (k == 11 || k == 12) {
                trace(p, {{ppiLeft, y}, {ppiLeft - 3.5, y}});
                vias.push_back({ppiLeft - 3.5, y});
                continue;
            }
            trace(p, {{g.headerPinX(), y}, {bufLeft, y}});
            // The port chip's pins begin at row 3. Rows 1 and 2 have nothing to run to, so after
            // the buffer they turn down a little and end in a via.
            if (k >= 3) {
                trace(p, {{bufRight, y}, {ppiLeft, y}});
            } else {
                trace(p, {{bufRight, y}, {bufRight + 3.0, y + 2.0}});
                vias.push_back({bufRight + 3.0, y + 2.0});
            }
        }
        for (int k = 3; k <= 8; ++k)
            trace(p, {{ppiRight, g.pinY(k)}, {gateLeft, g.pinY(k)}});
        for (int k = 9; k <= 16; ++k) {
            // Odd and even rows end at different distances, 6.7 and 3.5, so that neighbouring vias
            // do not form one crowded column. The same alternation by remainder is used for most
            // stubs below.
            const double end = ppiRight + 3.5 + (k % 2) * 3.2;
            trace(p, {{ppiRight, g.pinY(k)}, {end, g.pinY(k)}});
            vias.push_back({end, g.pinY(k)});
        }
        // Data lines fan down into the bus channel and drop to the far side.
        for (int k = 17; k <= 22; ++k) {
            // The lines nest without crossing: row 17 goes furthest right, by 13.5, and takes the
            // top lane at 160, while row 22 turns down after 3 and takes the lowest lane at 172.
            const double x = ppiRight + 3.0 + (22 - k) * 2.1;
            const double y = 160.0 + (k - 17) * 2.4;
            const double end = x0 + 96 + (k % 2) * 3.6;
            trace(p, {{ppiRight, g.pinY(k)},
                      {x - 1.2, g.pinY(k)},
                      {x, g.pinY(k) + 1.2},
                      {x, y - 1.5},
                      {x + 1.5, y},
                      {end, y}});
            vias.push_back({end, y});
        }
        for (int k = 2; k <= 8; ++k) {
            const double end = gateRight + 3.5 + (k % 2) * 3.0;
            trace(p, {{gateRight, g.pinY(k)}, {end, g.pinY(k)}});
            vias.push_back({end, g.pinY(k)});
        }
    }

    // Edge connector: data lines run straight up to the bus transceiver, the rest drop through.
    const double u1x = finger8(22) + 2.5 * P;
    // Pins 2 to 9 of the lower row, counted from 0, stand over fingers 22 to 29. The traces run 2
    // units into the fingers, which are painted later and cover the ends.
    for (int j = 2; j <= 9; ++j) {
        const double x = u1x - 4.5 * P + j * P;
        trace(p, {{x, 124 + 1.5 * P}, {x, FingerTop + 2}});
    }
    for (int j = 0; j <= 9; ++j) {
        const double x = u1x - 4.5 * P + j * P;
        const double y = 124 - 1.5 * P;
        // Skips pins 1, 4, 7, 8 and 9, which leaves stubs on 0, 2, 3, 5 and 6.
        if (j % 3 == 1 || j >= 8)
            continue;
        trace(p, {{x, y}, {x, y - 4.0 - (j % 2) * 2.6}});
        vias.push_back({x, y - 4.0 - (j % 2) * 2.6});
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20}) {
        const double x = finger8(i);
        const double y = i % 2 ? 190.5 : 194.5;
        trace(p, {{x, FingerTop + 2}, {x, y}});
        vias.push_back({x, y});
    }
    for (int j : {1, 2, 9, 10}) {
        const double x = finger16(j);
        trace(p, {{x, FingerTop + 2}, {x, 195}});
        vias.push_back({x, 195});
    }

    // Address decoding around the switch.
    for (int n = 0; n < 10; ++n) {
        // Pin positions of U2, whose centre in buildParts is (418, 28). Pins 3 and 7 get no stub.
        const double x = 418 - 4.5 * P + n * P;
        if (n % 4 != 3) {
            trace(p, {{x, 28 + 1.5 * P}, {x, 40.5 + (n % 2) * 2.4}});
            vias.push_back({x, 40.5 + (n % 2) * 2.4});
        }
    }
    for (int n = 0; n < 8; ++n) {
        // One loop serves two parts: U3 is centred at 414 and RN7 at 418, both with 8 pins in a
        // row, so adding 4 to a pin of the first gives the matching pin of the second.
        const double x = 414 - 3.5 * P + n * P;
        trace(p, {{x, 58 + 1.5 * P}, {x, 69.5 + (n % 2) * 2.2}});
        vias.push_back({x, 69.5 + (n % 2) * 2.2});
        trace(p, {{x + 4.0, 82}, {x + 4.0, 91.0 + (n % 2) * 2.4}});
        vias.push_back({x + 4.0, 91.0 + (n % 2) * 2.4});
    }

    // Select lines between the supply rails, from the decoder to each group.
    for (int i = 0; i < 3; ++i) {
        // The three lanes, at 12.6, 14.8 and 17, fit between the rails at 9.5 and 19.5. Each
        // further line also starts further left, so the bends nest and do not cross.
        const double y = 12.6 + i * 2.2;
        const double x = 388.0 - i * 2.2;
        const double end = Groups[i].x0 + 90 + i * 2.0;
        trace(p, {{x, y + 10}, {x, y + 2.2}, {x - 2.2, y}, {end, y}});
        vias.push_back({x, y + 10});
        vias.push_back({end, y});
    }

    // The option C footprints are wired even though nothing is fitted.
    const double jpx = 392.5 + P / 2;
    // These two continue the lanes at 160 and 162.4 that the data lines of the third group use,
    // and bend to the two lowest pins in the left column of JP1.
    trace(p, {{Groups[2].x0 + 64.0, 160.0}, {386.0, 160.0}, {jpx - P, 159.6}});
    trace(p, {{Groups[2].x0 + 66.1, 162.4}, {386.0, 162.4}, {jpx - P, 164.4}});
    for (int k = 0; k < 6; ++k) {
        // The rows of JP1, as EmptyJumper::copper places them around 152.5. A change to its
        // rectangle in buildParts has to be made here too.
        const double y = 152.5 - 2.5 * P + k * P;
        const double x = 405.5 + (k % 2) * 2.6;
        trace(p, {{jpx, y}, {x - 1.5, y}, {x, y + 1.5}, {x, 172.0 + k * 0.8}});
        vias.push_back({x, 172.0 + k * 0.8});
    }
    for (int n = 0; n < 7; ++n) {
        const double x = 476.5 - 3 * P + n * P;
        const double y = 170.5 + (n % 2) * 3.2;
        trace(p, {{x, 148.5 + 1.5 * P}, {x, y}});
        vias.push_back({x, y});
    }
    for (int k = 0; k < 6; ++k) {
        // Every second pad of the socket's outer left column, whose centre line is at 477. The
        // loop after this one does the same for the bottom row at 92.
        const double y = 56.5 - 5 * P + k * 2 * P;
        trace(p, {{477.0, y}, {467.0, y}});
        vias.push_back({467.0, y});
    }
    for (int n = 0; n < 6; ++n) {
        const double x = 508.5 - 5 * P + n * 2 * P;
        trace(p, {{x, 92.0}, {x, 102.5 + (n % 2) * 2.6}});
        vias.push_back({x, 102.5 + (n % 2) * 2.6});
    }

    // A few stitching vias in open areas.
    for (QPointF v : {QPointF(124, 36), QPointF(251, 30), QPointF(372, 28), QPointF(127, 112),
                      QPointF(376, 104), QPointF(250, 176), QPointF(300, 172), QPointF(560, 132),
                      QPointF(508, 170), QPointF(430, 176), QPointF(458, 176), QPointF(352, 185)})
        vias.push_back(v);

    // Comes after the last trace so that each via shows its ring and hole.
    for (QPointF v : vias)
        via(p, v);
}

void drawFingers(QPainter &p)
{
    auto finger = [&](double x) {
        // A finger is 3.3 wide at a pitch of 4.75, which leaves 1.45 of board between neighbours,
        // and it stops 1.4 short of the tongue's lower edge.
        const QRectF f(x - 1.65, FingerTop, 3.3, TongueBottom - FingerTop - 1.4);
        QLinearGradient g(f.topLeft(), f.bottomLeft());
        g.setColorAt(0, QColor(246, 212, 128));
        g.setColorAt(0.3, QColor(228, 184, 90));
        g.setColorAt(1, QColor(176, 128, 52));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(f, 0.6, 0.6);
        p.setBrush(QColor(255, 238, 180, 150));
        p.drawRect(QRectF(f.left() + 0.3, f.top() + 0.6, 0.7, f.height() - 1.8));
    };
    for (int i = 0; i < 31; ++i)
        finger(finger8(i));
    for (int j = 0; j < 18; ++j)
        finger(finger16(j));
    // A dark line just above the fingers, where the solder mask ends. It spans both groups.
    p.setPen(QPen(QColor(16, 70, 36), 0.8));
    p.drawLine(QPointF(finger16(0) - 3, FingerTop - 0.4),
               QPointF(finger8(30) + 2.5, FingerTop - 0.4));
}

void drawSilkscreen(QPainter &p)
{
    for (int i = 0; i < 3; ++i) {
        const Group &g = Groups[i];
        p.setFont(silkFont(10));
        p.setPen(Silk);
        // The letters A, B and C, one below each header, from the group's index.
        centredText(p, {g.header.center().x(), 167}, QString(QChar('A' + i)));
    }
    p.setPen(Silk);
    p.setFont(silkFont(8.6));
    p.drawText(QPointF(22, 193), QStringLiteral("VORTA"));
    p.setFont(silkFont(10.5));
    p.drawText(QPointF(62, 193.5), QStringLiteral("TRN-36"));
    p.setFont(silkFont(5.6));
    p.drawText(QPointF(113, 193), QStringLiteral("REV. B"));
    p.drawText(QPointF(232, 193), QStringLiteral("1994"));
    silkText(p, {418, 101}, QStringLiteral("ADDRESS"), 5.4);
    silkText(p, {425, 126}, QStringLiteral("SW1"), 5.4);
    // The contacts are numbered from the right: A1 labels finger 30 and A31 finger 0 of the
    // right-hand group, and C18 finger 0 of the left-hand one.
    silkText(p, {finger8(30) - 1, 197}, QStringLiteral("A1"), 4.4);
    silkText(p, {finger8(0) + 2, 185}, QStringLiteral("A31"), 4.4);
    silkText(p, {finger16(0) + 2, 185}, QStringLiteral("C18"), 4.4);
}

void drawBracket(QPainter &p)
{
    // The strip begins at the board's right edge, 579, and is drawn after clipping to the outline
    // has been dropped, since it lies outside the board.
    const double left = 579, right = 589;
    QLinearGradient steel(QPointF(left, 0), QPointF(right, 0));
    steel.setColorAt(0, QColor(112, 114, 118));
    steel.setColorAt(0.25, QColor(178, 180, 184));
    steel.setColorAt(0.6, QColor(198, 200, 202));
    steel.setColorAt(1, QColor(128, 130, 134));
    QPainterPath strip;
    strip.moveTo(left, 0);
    strip.lineTo(right, 0);
    strip.lineTo(right, 205);
    strip.lineTo(587, 211);
    strip.lineTo(587, 220);
    strip.lineTo(582, 220);
    strip.lineTo(582, 211);
    strip.lineTo(left, 205);
    strip.closeSubpath();
    p.setPen(Qt::NoPen);
    // The bracket is not a Part and takes no part in the shadow pass, so it draws its own shadow,
    // unblurred and moved to the right.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(strip.translated(2.5, 0));
    p.setBrush(steel);
    p.drawPath(strip);

    QLinearGradient tab(QPointF(0, 0), QPointF(0, 7));
    tab.setColorAt(0, QColor(226, 228, 230));
    tab.setColorAt(1, QColor(140, 142, 146));
    p.setBrush(tab);
    p.drawRect(QRectF(575, 0, 25, 6.5));
    p.setBrush(Background.darker(120));
    // Starts above the image's upper edge, so its rounded top is cut off and the slot looks open
    // at that end.
    p.drawRoundedRect(QRectF(592, -2, 4.5, 6.5), 2, 2);

    // Bent-over lugs of the bracket, bolted through the card.
    for (double y : {24.0, 152.0}) {
        // Each lug covers the last 12 units of the board, up to the strip, so the bracket seems to
        // grip the card.
        const QRectF lug(567, y, 12, 22);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRect(lug.translated(1.0, 1.8));
        QLinearGradient plate(lug.topLeft(), lug.bottomRight());
        plate.setColorAt(0, QColor(206, 208, 210));
        plate.setColorAt(0.5, QColor(162, 164, 168));
        plate.setColorAt(1, QColor(112, 114, 118));
        p.setBrush(plate);
        p.drawRect(lug);
        p.setBrush(QColor(226, 228, 230));
        p.drawRect(QRectF(lug.left(), lug.top(), lug.width(), 0.8));
        p.setBrush(QColor(90, 92, 96));
        p.drawRect(QRectF(lug.left(), lug.bottom() - 0.8, lug.width(), 0.8));
        const QPointF c = lug.center() + QPointF(-0.5, 0);
        QPolygonF nut;
        // Six corners at 30, 90, 150 degrees and so on, 4 units from the centre, which puts one
        // corner at the top and one at the bottom.
        for (int k = 0; k < 6; ++k)
            nut << c + QPointF(4.0 * std::cos((k * 60 + 30) * std::numbers::pi / 180),
                               4.0 * std::sin((k * 60 + 30) * std::numbers::pi / 180));
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPolygon(nut.translated(0.8, 1.0));
        QLinearGradient steel(c - QPointF(4, 4), c + QPointF(4, 4));
        steel.setColorAt(0, QColor(236, 236, 238));
        steel.setColorAt(1, QColor(110, 112, 116));
        p.setBrush(steel);
        p.drawPolygon(nut);
        QRadialGradient thread(c - QPointF(0.6, 0.6), 2.6);
        thread.setColorAt(0, QColor(200, 202, 206));
        thread.setColorAt(1, QColor(96, 98, 102));
        p.setBrush(thread);
        p.drawEllipse(c, 2.1, 2.1);
    }
}

// Averages along the rows into tmp and then down the columns back into image, which equals a
// square average at far less cost. The image must be ARGB32_Premultiplied: pixels are read as
// 32-bit values, and only premultiplied colours can be averaged channel by channel without fringes
// at transparent edges.
void boxBlur(QImage &image, int radius)
{
    const QImage src = image.copy();
    const int w = image.width(), h = image.height();
    QImage tmp(w, h, QImage::Format_ARGB32_Premultiplied);
    auto pass = [&](const QImage &in, QImage &out, bool horizontal) {
        for (int y = 0; y < h; ++y) {
            auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                int sum[4] = {0, 0, 0, 0}, n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int sx = horizontal ? x + d : x;
                    const int sy = horizontal ? y : y + d;
                    // Pixels outside the image are left out and n counts only those used, so the
                    // edges do not fade. With a radius of 2 an inner pixel averages 5 values and
                    // the first in a row 3; n is never 0, as the pixel itself always counts.
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    const QRgb c = reinterpret_cast<const QRgb *>(in.constScanLine(sy))[sx];
                    sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += qAlpha(c);
                    ++n;
                }
                dst[x] = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
            }
        }
    };
    pass(src, tmp, true);
    pass(tmp, image, false);
}

// Lens softness, uneven light, mask texture and sensor noise.
void develop(QImage &image, int scale)
{
    // The loop overwrites image while it still needs the unchanged neighbours, so it reads from
    // this copy.
    const QImage sharp = image.copy();
    const int w = image.width(), h = image.height();
    Rng rng(0x70686f746full);
    for (int y = 0; y < h; ++y) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // At the border the nearest edge pixel is used again, so the weights always
                    // add up to 16.
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    // Weights of 4 for the pixel itself, 2 for its direct neighbours and 1 for the
                    // corners.
                    const double k = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
                    const QRgb c = reinterpret_cast<const QRgb *>(sharp.constScanLine(sy))[sx];
                    sum[0] += k * qRed(c), sum[1] += k * qGreen(c), sum[2] += k * qBlue(c);
                    weight += k;
                }
            }
            const QRgb c = reinterpret_cast<const QRgb *>(sharp.constScanLine(y))[x];
            const double orig[3] = {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
            // Light and texture follow the board, not the pixel grid.
            const double lx = double(x) / scale, ly = double(y) / scale;
            // Distance from the middle of the 600 x 220 board, running from -1 to 1 in each
            // direction at any scale.
            const double dx = (lx - 300.0) / 300.0, dy = (ly - 110.0) / 110.0;
            // Light falls off to the right and downwards, and a little more towards the edges. It
            // comes to about 1.04 at the top left, 1.02 in the middle and 0.81 at the bottom
            // right.
            const double light = 1.13 - 0.13 * (lx / 600.0) - 0.10 * (ly / 220.0) -
                                 0.06 * (dx * dx * dx * dx + 0.5 * dy * dy);
            // Three layers of noise with grains of 28, 6 and 1.6 board units. Subtracting 0.5
            // centres each on 0, so together they change the brightness by 6.5 percent at most.
            const double texture = 1.0 + 0.06 * (valueNoise(lx / 28.0, ly / 28.0, 10) - 0.5) +
                                   0.04 * (valueNoise(lx / 6.0, ly / 6.0, 11) - 0.5) +
                                   0.03 * (valueNoise(lx / 1.6, ly / 1.6, 12) - 0.5);
            // A soft oval reflection centred at (340, 42). It is added instead of multiplied, so
            // dark parts are lifted too, with slightly more blue than red.
            const double glare =
                std::exp(-std::pow((lx - 340.0) / 190.0, 2) - std::pow((ly - 42.0) / 62.0, 2));
            const double glareTint[3] = {13.0, 15.0, 17.0};
            const double balance[3] = {1.025, 1.0, 0.96};
            // Shared by the three channels, this changes brightness; the smaller draw for each
            // channel further down adds specks of colour. Both are drawn per pixel, so the grain
            // stays fine at a larger scale.
            const double grain = rng.gauss() * 2.4;
            int rgb[3];
            for (int ch = 0; ch < 3; ++ch) {
                // Mixes in 60 percent of the blurred value. The pixel itself keeps 0.4 + 0.6 * 4 /
                // 16 = 0.55 of its weight, which softens edges without smearing the small print.
                const double soft = 0.4 * orig[ch] + 0.6 * sum[ch] / weight;
                const double v = soft * light * texture * balance[ch] + glare * glareTint[ch] +
                                 grain + rng.gauss() * 1.1;
                // Light, glare and noise can push a value past either end, and qRgb would keep
                // just its low eight bits, so it is rounded and limited first.
                rgb[ch] = std::clamp(int(std::lround(v)), 0, 255);
            }
            out[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
}

} // namespace

// Paints board, copper and print, then a separate blurred layer of shadows, then the bodies, and
// finally treats the whole as a photograph. Drawing code works in 600 x 220 units throughout;
// scale, a whole number of at least 1, only multiplies the pixels.
QImage renderPhoto(int scale)
{
    QImage image(PhotoWidth * scale, PhotoHeight * scale, QImage::Format_ARGB32_Premultiplied);
    // Point sizes then equal pixels.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Background);
    const Parts parts = buildParts();
    {
        // The block ends this painter before another one opens on the same image further down, as
        // a device takes one painter at a time.
        QPainter p(&image);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QPainterPath outline = boardOutline();
        p.setPen(Qt::NoPen);
        p.setBrush(Mask);
        p.drawPath(outline);
        // Keeps traces and print from running over the board's edge or into the slot.
        p.setClipPath(outline);
        drawFarSide(p);
        drawTraces(p);
        // A whole pass finishes for every part before the next begins, so one part's pads can
        // never cover a neighbour's print.
        for (const auto &part : parts)
            part->copper(p);
        drawFingers(p);
        for (const auto &part : parts)
            part->silk(p);
        drawSilkscreen(p);
        // The edge line is centred on the outline, and with the clipping still on its outer half
        // would be cut away.
        p.setClipping(false);
        p.setPen(QPen(QColor(120, 150, 110, 150), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }

    // Shadows get an image of their own because the blur must soften them without touching the
    // board beneath.
    QImage shadows(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadows.setDotsPerMeterX(2835);
    shadows.setDotsPerMeterY(2835);
    shadows.fill(Qt::transparent);
    {
        QPainter p(&shadows);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 170));
        // Moves the shadows down and to the right, away from the light. As it is set before a
        // part's own rotation, the direction is the same for turned parts.
        p.translate(1.6, 2.0);
        for (const auto &part : parts)
            part->shadow(p);
    }
    // The radius grows with the scale, so the shadows look equally soft at any size.
    boxBlur(shadows, 2 * scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Drawn before the painter is scaled: the shadow image already has the full pixel size and
        // would otherwise be enlarged a second time.
        p.drawImage(0, 0, shadows);
        p.scale(scale, scale);
        for (const auto &part : parts)
            part->body(p);
        drawBracket(p);
        // Dust: a photograph is never quite clean.
        Rng rng(0x64757374ull);
        p.setPen(Qt::NoPen);
        // Fourteen pale specks of differing strength, scattered over the board and on top of the
        // parts.
        for (int i = 0; i < 14; ++i) {
            const QPointF at(rng.uniform(6, 570), rng.uniform(6, 196));
            p.setBrush(QColor(220, 222, 214, 60 + int(rng.uniform(0, 90))));
            p.drawEllipse(at, rng.uniform(0.3, 0.8), rng.uniform(0.3, 0.7));
        }
    }
    // The picture is opaque by now. develop() reads and writes plain 32-bit colours without alpha,
    // so the conversion has to come first.
    image = image.convertToFormat(QImage::Format_RGB32);
    develop(image, scale);
    return image;
}

namespace {

// The order is fixed by the indices in drawIcon. Entry 13 is the transparent one, which is why an
// alpha value has to survive wherever these colours are used.
const QList<QRgb> IconColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgba(0, 0, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The icon on a 32 x 32 grid: fill(x, y, width, height, colour index) for every area.
void drawIcon(const std::function<void(int, int, int, int, uint)> &fill)
{
    // Positions in IconColours. Inside this function the names hide the QColor constants Black,
    // Red and Yellow from above.
    enum : uint {
        Black = 0,
        Maroon = 1,
        Green = 2,
        Olive = 3,
        Silver = 7,
        Grey = 8,
        Red = 9,
        Lime = 10,
        Yellow = 11,
        Clear = 13,
        White = 15
    };
    // Covers the whole grid first. Both callers pass in an image whose pixels have not been set,
    // so without this the parts outside the card would be undefined. Later areas overwrite earlier
    // ones, so the order of the calls matters.
    fill(0, 0, IconSize, IconSize, Clear);
    // Board with a dark rim, bracket on the right, gold fingers on a tongue below.
    fill(0, 4, 28, 20, Black);
    // One cell smaller on each side than the black area before it, which leaves the dark rim.
    fill(1, 5, 26, 18, Green);
    fill(8, 23, 19, 5, Black);
    for (int x = 9; x < 26; ++x)
        fill(x, 23, 1, 4, x % 2 ? Yellow : Olive);
    // Cuts the slot into the tongue by making it transparent again; the three calls after it give
    // it a dark edge.
    fill(13, 25, 1, 3, Clear);
    fill(13, 24, 1, 1, Black);
    fill(12, 25, 1, 2, Black);
    fill(14, 25, 1, 2, Black);
    fill(26, 1, 6, 1, White);
    fill(26, 2, 6, 1, Grey);
    fill(28, 3, 1, 27, Silver);
    fill(29, 3, 1, 27, White);
    fill(30, 3, 1, 22, Grey);
    fill(30, 25, 1, 5, Clear);
    fill(31, 3, 1, 22, Black);
    // Header pins down the left edge.
    fill(2, 6, 3, 16, Black);
    for (int y = 7; y < 21; y += 2) {
        fill(2, y, 1, 1, Yellow);
        fill(4, y, 1, 1, Yellow);
    }
    // Two chips with their legs.
    for (int top : {7, 15}) {
        fill(7, top, 8, 4, Black);
        for (int x = 7; x < 15; x += 2) {
            fill(x, top - 1, 1, 1, Silver);
            fill(x, top + 4, 1, 1, Silver);
        }
        fill(7, top + 1, 1, 1, Grey);
    }
    // Address switch: red body, white rockers.
    fill(17, 13, 9, 6, Red);
    fill(17, 18, 9, 1, Maroon);
    for (int i = 0; i < 4; ++i) {
        const int x = 18 + 2 * i;
        fill(x, 14, 1, 3, Maroon);
        // The first and last rockers sit at the lower end and the middle two at the upper: i % 3
        // is 0 for 0 and 3 only.
        fill(x, i % 3 ? 14 : 16, 1, 1, White);
    }
    // Resistor network and a few traces.
    fill(17, 7, 9, 2, Yellow);
    fill(17, 8, 9, 1, Olive);
    for (int x = 18; x < 26; x += 3)
        fill(x, 20, 1, 3, Lime);
}

} // namespace

QImage renderIcon()
{
    QImage icon(IconSize, IconSize, QImage::Format_Indexed8);
    // The table has to be in place before the first setPixel, which on an indexed image takes a
    // position in the table and not a colour.
    icon.setColorTable(IconColours);
    drawIcon([&](int x, int y, int w, int h, uint colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                icon.setPixel(i, j, colour);
    });
    return icon;
}

// Expects a size above 0. Sizes under the grid's go through a picture twice as large: 16 is drawn
// at 32 and halved, and 10 is drawn at 40, halved to 20 and halved again.
QImage renderIcon(int size)
{
    // Below the grid's own size every area would be under a pixel: a picture twice as large,
    // smoothly halved, keeps them visible.
    if (size < IconSize)
        return renderIcon(2 * size).scaled(size, size, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    QPainter p(&icon);
    // Replaces pixels instead of blending them. Otherwise painting the transparent colour would
    // change nothing, and neither the background nor the slot would be cleared.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Each area's edges rounded to whole pixels, so every size is as crisp as the grid.
    const auto edge = [size](int at) { return int(std::lround(double(at) * size / IconSize)); };
    // Neighbouring areas round their shared edge in the same way, so no gap or overlap arises. At
    // size 48, cell 12 covers pixels 18 and 19 and cell 13 only pixel 20. QRect includes both
    // corner points, hence the - 1.
    drawIcon([&](int x, int y, int w, int h, uint colour) {
        p.fillRect(QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + w) - 1, edge(y + h) - 1)),
                   QColor::fromRgba(IconColours.at(int(colour))));
    });
    return icon;
}

} // namespace CardArt
