// SPDX-License-Identifier: MIT
#include "AnalogCardArt.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace AnalogCardArt {

namespace {

// 0.1 inch at the photograph's scale.
constexpr double P = 4.75;

const QColor Background(36, 38, 42);
const QColor Mask(34, 38, 40);
const QColor Silk(236, 238, 230);
const QColor Tin(178, 180, 178);
const QColor Gold(214, 172, 74);
const QColor Epoxy(28, 28, 30);

// A fixed-seed generator, so every run draws the same grain.
class Grain
{
public:
    // The seed is the whole state, so two generators with one seed give the same sequence as long
    // as next() is called equally often and in the same order.
    explicit Grain(quint32 seed) : m_state(seed) {}
    double next()
    {
        // The multiplication wraps at 32 bits, which is the modulus of this linear congruential
        // step. Dropping the low 8 bits, the least random ones, leaves 24 bits; dividing by 2^24
        // and subtracting 0.5 gives a value from -0.5 up to but not including 0.5.
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0 - 0.5;
    }

private:
    quint32 m_state;
};

QFont silkFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // Pixel sizes are whole numbers and must be above zero, hence the rounding and the floor of 1.
    // The 4.5 asked for by dipSwitch becomes 5, because lround rounds halves away from zero.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void silkText(QPainter &p, QPointF centre, const QString &text, double pixels = 7)
{
    // Leaves its font and the Silk pen set on the painter, so a caller that goes on drawing shapes
    // has to set its own pen again. The 160 by 24 box serves only to centre the text on the given
    // point.
    p.setFont(silkFont(pixels));
    p.setPen(Silk);
    p.drawText(QRectF(centre.x() - 80, centre.y() - 12, 160, 24), Qt::AlignCenter, text);
}

void chip(QPainter &p, QPointF centre, int pins, const QString &marking, const QString &ref)
{
    // Half the pins lie along each long side, so pins should be even. A 28-pin chip is 14 * 4.75 +
    // 2 = 68.5 units long.
    const double length = (pins / 2) * P + 2;
    const QRectF body(centre.x() - length / 2, centre.y() - 13, length, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(Tin);
    for (int i = 0; i < pins / 2; ++i) {
        // The +1 for the body's margin and the -1 for half a leg's width cancel out. On the 28-pin
        // chip the first leg starts 2.375 from the left end and the last one stops 2.375 from the
        // right end, so the row is centred.
        const double x = body.left() + 1 + (i + 0.5) * P - 1;
        p.drawRect(QRectF(x, body.top() - 3, 2, 3));
        p.drawRect(QRectF(x, body.bottom(), 2, 3));
    }
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(58, 58, 62));
    shade.setColorAt(1, Epoxy);
    p.setBrush(shade);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setBrush(QColor(14, 14, 16));
    p.drawEllipse(QPointF(body.left() + 4, centre.y()), 2.2, 2.2);
    p.setFont(silkFont(6));
    p.setPen(QColor(170, 170, 166));
    p.drawText(body, Qt::AlignCenter, marking);
    silkText(p, QPointF(centre.x(), body.top() - 9), ref, 6);
}

// An eight-way address switch, levers white on a red body.
void dipSwitch(QPainter &p, QPointF topLeft)
{
    // Eight levers at pitch P plus a margin of 2 at either end make the body 42 units wide.
    const QRectF body(topLeft, QSizeF(8 * P + 4, 22));
    p.setPen(QPen(QColor(90, 20, 20), 0.8));
    p.setBrush(QColor(196, 36, 34));
    p.drawRect(body);
    for (int i = 0; i < 8; ++i) {
        const QRectF slot(body.left() + 2 + i * P + 0.6, body.top() + 5, P - 1.2, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 12, 12));
        p.drawRect(slot);
        p.setBrush(QColor(240, 240, 236));
        // Bit i sets lever i, counted from the left. 0xA6 is 1010 0110 in binary, so bits 1, 2, 5
        // and 7 are set and the second, third, sixth and eighth levers sit in the upper half of
        // their slots, the others in the lower half.
        const bool on = (0xA6 >> i) & 1;
        p.drawRect(QRectF(slot.left() + 0.5, on ? slot.top() + 0.5 : slot.center().y(),
                          slot.width() - 1, slot.height() / 2 - 0.5));
    }
    p.setFont(silkFont(4.5));
    p.setPen(QColor(250, 240, 240));
    p.drawText(QRectF(body.left(), body.top(), body.width(), 5), Qt::AlignCenter,
               QStringLiteral("ON"));
    silkText(p, QPointF(body.center().x(), body.bottom() + 8), QStringLiteral("SW1 ADDRESS"), 6);
}

// A two-row pin header; shunts sit on the listed pin pairs.
void header(QPainter &p, QPointF topLeft, int columns, std::initializer_list<int> shunts,
            const QString &label)
{
    const QRectF body(topLeft, QSizeF(columns * P, 2 * P));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(body);
    p.setBrush(Gold);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < 2; ++r)
            p.drawRect(QRectF(body.left() + c * P + 1.5, body.top() + r * P + 1.5, 1.8, 1.8));
    }
    // Each entry is a column counted from 0 at the left and must be below columns, since nothing
    // here checks it. The shunt is drawn after the pins and is 2 units taller than the body, so it
    // hides both pins of its column.
    for (int c : shunts) {
        p.setBrush(QColor(8, 8, 8));
        p.drawRoundedRect(QRectF(body.left() + c * P + 0.4, body.top() - 1, P - 0.8, 2 * P + 2), 1,
                          1);
    }
    silkText(p, QPointF(body.center().x(), body.top() - 7), label, 6);
}

// A square multi-turn trimmer, blue with a brass screw.
void trimmer(QPainter &p, QPointF centre, const QString &label)
{
    const QRectF body(centre.x() - 9, centre.y() - 9, 18, 18);
    p.setPen(QPen(QColor(16, 40, 90), 0.8));
    p.setBrush(QColor(40, 86, 176));
    p.drawRect(body);
    // The gradient's centre lies up and to the left of the screw's centre, which puts the
    // highlight on that side.
    QRadialGradient brass(centre - QPointF(1.5, 1.5), 5);
    brass.setColorAt(0, QColor(250, 226, 150));
    brass.setColorAt(1, QColor(160, 120, 40));
    p.setBrush(brass);
    p.drawEllipse(centre, 4.5, 4.5);
    p.setPen(QPen(QColor(90, 60, 10), 1.2));
    p.drawLine(centre + QPointF(-3, 3), centre + QPointF(3, -3));
    silkText(p, QPointF(centre.x(), body.bottom() + 7), label, 6);
}

void passives(QPainter &p)
{
    // Rows of resistors and decoupling capacitors.
    for (int i = 0; i < 10; ++i) {
        const QPointF at(250 + i * 11, 176);
        p.setPen(Qt::NoPen);
        p.setBrush(Tin);
        p.drawRect(QRectF(at.x() - 1, at.y() - 9, 2, 18));
        p.setBrush(QColor(206, 178, 130));
        p.drawRoundedRect(QRectF(at.x() - 3, at.y() - 6, 6, 12), 2.5, 2.5);
        p.setBrush(QColor(150, 40, 30));
        p.drawRect(QRectF(at.x() - 3, at.y() - 3, 6, 1.3));
    }
    // These positions are fixed by hand to fall between the parts that renderPhoto places, so
    // moving a chip or header means checking them too.
    for (const QPointF at : {QPointF(150, 100), QPointF(262, 70), QPointF(262, 140),
                             QPointF(420, 180), QPointF(520, 40)}) {
        p.setPen(QPen(QColor(120, 80, 20), 0.6));
        p.setBrush(QColor(226, 150, 40));
        p.drawEllipse(at, 3.6, 2.6);
    }
    // An electrolytic capacitor by the power entry.
    QRadialGradient can(QPointF(514, 170), 12);
    can.setColorAt(0, QColor(70, 80, 110));
    can.setColorAt(1, QColor(20, 24, 40));
    p.setPen(QPen(QColor(10, 10, 20), 0.8));
    p.setBrush(can);
    p.drawEllipse(QPointF(518, 174), 10, 10);
    p.setPen(QPen(QColor(170, 176, 190), 1));
    p.drawLine(QPointF(512, 166), QPointF(524, 182));
}

void traces(QPainter &p)
{
    p.setPen(QPen(Mask.lighter(135), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 16; ++i) {
        // Sixteen lines leave the left side 9.025 apart (1.9 pitches) and close up to 4 units
        // apart by x = 100, running on level to x = 160.
        const double y = 32 + i * P * 1.9;
        p.drawPolyline(QList<QPointF>{{40, y}, {90, y}, {100, 45 + i * 4.0}, {160, 45 + i * 4.0}});
    }
    for (int i = 0; i < 18; ++i) {
        const double x = 170 + i * 17;
        p.drawPolyline(QList<QPointF>{{x, 160}, {x + 8, 190}, {x + 8, 200}});
    }
    for (int i = 0; i < 8; ++i) {
        const double y = 50 + i * 15;
        p.drawPolyline(QList<QPointF>{{480, y}, {540, y}, {560, y + 6}, {578, y + 6}});
    }
}

void boardAndFingers(QPainter &p)
{
    QPainterPath board;
    board.addRoundedRect(QRectF(2, 3, 577, 197), 4, 4);
    QPainterPath tongue;
    // The tongue starts at y = 190, 10 units above the board's lower edge at 200. The overlap lets
    // united() merge both into one outline, without a seam between two antialiased edges.
    tongue.addRect(QRectF(150, 190, 330, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Mask);
    p.drawPath(board.united(tongue));
    p.setBrush(Gold);
    // The 31 fingers are 10.2 apart. The last one runs from 462 to 468.4, inside the tongue's
    // right edge at 480, and all end at y = 215, one unit above the tongue's end.
    for (int i = 0; i < 31; ++i)
        p.drawRect(QRectF(156 + i * 10.2, 202, 6.4, 13));
    silkText(p, QPointF(90, 192), QStringLiteral("VORTA  AIO-8  REV B"), 8);
    silkText(p, QPointF(420, 20), QStringLiteral("8-CHANNEL ANALOG I/O"), 8);
}

void bracket(QPainter &p)
{
    QLinearGradient steel(QPointF(579, 0), QPointF(598, 0));
    steel.setColorAt(0, QColor(150, 154, 158));
    steel.setColorAt(0.5, QColor(214, 218, 222));
    steel.setColorAt(1, QColor(120, 124, 128));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    // The bracket begins at x = 579, exactly where the board outline ends (2 + 577).
    p.drawRect(QRectF(579, 0, 19, 220));
    // The 37-pin D connector, its shell and the two rows of sockets.
    p.setBrush(QColor(196, 198, 196));
    p.setPen(QPen(QColor(90, 92, 94), 0.8));
    p.drawRoundedRect(QRectF(582, 30, 14, 150), 5, 5);
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(QRectF(584.5, 38, 9, 134), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    // 19 sockets and 18 sockets make up the 37. The second row starts 3.5 lower, half the 7-unit
    // spacing, so its sockets fall between those of the first.
    for (int i = 0; i < 19; ++i)
        p.drawEllipse(QPointF(587, 42 + i * 7), 1, 1);
    for (int i = 0; i < 18; ++i)
        p.drawEllipse(QPointF(591, 45.5 + i * 7), 1, 1);
}

// The channel header along the left edge: two rows of twenty pins in a shrouded box.
void channelHeader(QPainter &p)
{
    const QRectF shroud(10, 28, 2 * P + 10, 20 * P + 10);
    p.setPen(QPen(QColor(8, 8, 8), 0.8));
    p.setBrush(QColor(34, 34, 36));
    p.drawRect(shroud);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 2; ++c)
            p.drawRect(
                QRectF(shroud.left() + 5 + c * P + 1.4, shroud.top() + 5 + r * P + 1.4, 2, 2));
    }
    silkText(p, QPointF(shroud.center().x(), shroud.bottom() + 8), QStringLiteral("J1"), 6);
}

// Lens softness, uneven light and sensor noise.
void develop(QImage &image)
{
    // The filter reads neighbours that the loop has already overwritten in image, so it needs this
    // untouched copy as its source. Both are read as 32-bit QRgb words, which the RGB32 format of
    // renderPhoto provides.
    const QImage sharp = image.copy();
    Grain grain(0x41494f38u);
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int sum[3] = {0, 0, 0};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // Coordinates beyond the border are clamped to it, so the border pixel is
                    // counted again and the weights add up to 16 at every pixel: 4 for the centre,
                    // 2 for each side and 1 for each corner.
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    const QRgb c = reinterpret_cast<const QRgb *>(sharp.constScanLine(sy))[sx];
                    const int k = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
                    sum[0] += k * qRed(c), sum[1] += k * qGreen(c), sum[2] += k * qBlue(c);
                    n += k;
                }
            }
            // Brightness falls from 1.1 at the top left to about 0.9 at the bottom right.
            const double light = 1.1 - 0.12 * (x / double(w)) - 0.08 * (y / double(h));
            int rgb[3];
            for (int ch = 0; ch < 3; ++ch)
                rgb[ch] = std::clamp(
                    int(std::lround(sum[ch] / double(n) * light + grain.next() * 5)), 0, 255);
            out[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
}

} // namespace

QImage renderPhoto()
{
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    image.fill(Background);
    {
        // The inner block ends the painter before develop works on the pixels directly. Inside it,
        // later calls cover earlier ones: the board first, then the traces, then the parts that
        // sit on them, and the bracket last over the board's right end.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        boardAndFingers(p);
        traces(p);
        channelHeader(p);
        dipSwitch(p, QPointF(96, 40));
        chip(p, QPointF(200, 70), 28, QStringLiteral("ADC 12-BIT"), QStringLiteral("U1"));
        chip(p, QPointF(200, 140), 24, QStringLiteral("DAC 12-BIT"), QStringLiteral("U2"));
        chip(p, QPointF(300, 70), 8, QStringLiteral("OP"), QStringLiteral("U3"));
        chip(p, QPointF(300, 140), 8, QStringLiteral("OP"), QStringLiteral("U4"));
        header(p, QPointF(360, 58), 3, {1}, QStringLiteral("JP1 IN RANGE"));
        header(p, QPointF(360, 128), 3, {0}, QStringLiteral("JP2 OUT RANGE"));
        trimmer(p, QPointF(450, 68), QStringLiteral("R1 OFFSET"));
        trimmer(p, QPointF(450, 134), QStringLiteral("R2 GAIN"));
        passives(p);
        bracket(p);
    }
    develop(image);
    return image;
}

} // namespace AnalogCardArt
