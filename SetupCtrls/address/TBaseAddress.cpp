// SPDX-License-Identifier: MIT
#include "address/TBaseAddress.h"

#include "HexDigit.h"
#include "InstalledFonts.h"
#include "ScreenAccess.h"
#include "TStringList.h"
#include "address/EConvertError.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace SetupCtrls {

using namespace AddressSwitch;

namespace {
// Draws a base address as a set of DIP switches and puts the same state into words. The setters
// store a value, refresh the words through describe() where these depend on it, and ask for a
// repaint. A paint runs from paintEvent() through render() and drawUpright() to paintUpright(),
// which draws the switches along the width, and turned() then turns the finished image.
// paintPicture() calls the same paintUpright() on a turned painter instead. Picture and words
// share the static bit rules, so they agree on which switch is ON.
const QColor LabelStrip(0x00, 0x80, 0x00);
const QColor Well(0x80, 0x80, 0x80);

// Outline and inside of a rectangle that excludes its right and bottom edges; an empty or
// inverted one draws nothing.
void framedRect(QPainter &painter, int x1, int y1, int x2, int y2, const QColor &brush)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, Qt::black);
    // An inside is left only beyond two pixels each way: 12 by 9 gets a 10 by 7 filling, while 2
    // by 9 stays all black.
    if (x2 - x1 > 2 && y2 - y1 > 2)
        painter.fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2, brush);
}

void drawLabel(QPainter &painter, int x, int y, const QString &text)
{
    // drawText() takes the baseline, so the ascent turns the given top edge into one.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}
} // namespace

TBaseAddress::TBaseAddress(QWidget *parent)
    : QWidget(parent), TControl(this), m_knownRanges(new TStringList(this))
{
    resize(102, 61);
    setAccessibleName(tr("Address switch"));
    // The default state needs words too: address 0 with OnIsOne false reads as seven switches ON.
    describe();
}

void TBaseAddress::setSwitchColor(TColor color)
{
    if (m_switchColor == color)
        return;
    m_switchColor = color;
    update();
}

void TBaseAddress::setOnIsOne(bool onIsOne)
{
    if (m_onIsOne == onIsOne)
        return;
    m_onIsOne = onIsOne;
    describe();
    update();
}

void TBaseAddress::setLeftToRight(bool leftToRight)
{
    if (m_leftToRight == leftToRight)
        return;
    m_leftToRight = leftToRight;
    describe();
    update();
}

void TBaseAddress::setOrientation(TOrientationType orientation)
{
    if (m_orientation == orientation)
        return;
    // A second change of family before the next paint brings the old shape back, so it cancels
    // the exchange the first one asked for.
    if (isSideways(m_orientation) != isSideways(orientation))
        m_swapPending = !m_swapPending;
    m_orientation = orientation;
    update();
}

void TBaseAddress::setNumSwitches(int numSwitches)
{
    // The upper limit is what the quint8 member holds; layout, mask and words clamp the count to
    // MaxSwitches themselves.
    if (numSwitches < 0 || numSwitches > 255)
        throw std::out_of_range("NumSwitches must be from 0 to 255");
    if (m_numSwitches == numSwitches)
        return;
    m_numSwitches = quint8(numSwitches);
    describe();
    update();
}

void TBaseAddress::setBaseAddressStr(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (hexDigitValue(c.unicode()) >= 0)
            digits += c.toUpper();
    }
    if (digits.isEmpty())
        return;
    quint32 value = 0;
    for (const QChar c : std::as_const(digits)) {
        // Tested before the shift, while the top four bits must still be free. Leading zeros leave
        // the value at 0, so they do not count towards the eight digits.
        if (value > 0x0FFFFFFF)
            throw EConvertError(tr("'$%1' is not a valid integer value").arg(digits));
        value = value << 4 | quint32(hexDigitValue(c.unicode()));
    }
    // With 7 switches the mask is 0x3F8, so "0x305" is read as 0305 and stored as 0x300, with the
    // text "300". Bits and text change together, after the last point that can throw.
    const auto bits = qint32(value & carriedMask(m_numSwitches));
    if (bits == m_addressBits)
        return;
    m_addressBits = bits;
    m_baseAddressStr = QString::number(quint32(bits), 16).toUpper();
    describe();
    update();
}

void TBaseAddress::setPortCount(int count)
{
    if (count < 1 || count > 1024)
        throw std::out_of_range("PortCount must be from 1 to 1024");
    m_portCount = count;
}

void TBaseAddress::setKnownRanges(TStringList *lines)
{
    // The list object itself stays, so a pointer obtained from KnownRanges() is not replaced.
    m_knownRanges->assign(lines);
}

int TBaseAddress::labelHeight(int pixelsPerInch)
{
    // At 96 pixels per inch 10.67 becomes 11.
    return int(std::nearbyint(8.0 * pixelsPerInch / 72.0));
}

// For 102 by 61 with 7 switches and label height 11: Y2 is 38, YB 35, Half 11, RockerHeight 9,
// SwitchWidth 99 / 8 = 12 and Gap (99 - 84) / 7 = 2. The wells then start at 3, 17 and so on to
// 87, and the last ends at 99.
TBaseAddress::Geometry TBaseAddress::uprightGeometry(QSize drawing, int numSwitches,
                                                     int labelHeight)
{
    Geometry g;
    g.count = std::clamp(numSwitches, 0, MaxSwitches);
    g.Y2 = drawing.height() - 2 * labelHeight - 1;
    g.YB = g.Y2 - 3;
    g.Half = (g.Y2 - 3 - WellTop) / 2;
    g.RockerHeight = int(g.Half * 0.85);
    const int room = drawing.width() - 3;
    // Dividing by one more than the count leaves about one switch width to share out as gaps, and
    // keeps a count of 0 from dividing by zero.
    g.SwitchWidth = int(room / double(g.count + 1));
    g.Gap = g.count > 0 ? int((room - g.count * g.SwitchWidth) / double(g.count)) : 0;
    return g;
}

quint32 TBaseAddress::carriedMask(int numSwitches)
{
    const int count = std::clamp(numSwitches, 0, MaxSwitches);
    // The bits are packed against A9: 7 switches give 0x7F << 3 = 0x3F8, and 0 switches give 0.
    return ((1u << count) - 1) << (MaxSwitches - count);
}

int TBaseAddress::switchLine(int i, int count)
{
    return MaxSwitches - count + i;
}

int TBaseAddress::switchBit(int i, int count, bool leftToRight)
{
    // With 7 switches the first one shows bit 3, or bit 9 when leftToRight is set; its label is A3
    // either way, because labels come from switchLine().
    return leftToRight ? MaxSwitches - 1 - i : switchLine(i, count);
}

bool TBaseAddress::isSideways(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
}

QSize TBaseAddress::uprightSize(QSize size, TOrientationType orientation)
{
    return isSideways(orientation) ? size.transposed() : size;
}

QImage TBaseAddress::turned(const QImage &upright, TOrientationType orientation)
{
    if (orientation == otUp)
        return upright;
    if (orientation == otDown)
        return upright.mirrored(true, true);
    // The loops below read and write whole QRgb values, which needs 32 bits per pixel on both
    // sides.
    const QImage source = upright.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    QImage result(h, w, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // otLeft is a quarter turn counterclockwise: the top row becomes the left column and
            // the top left pixel lands at the bottom left. Otherwise the turn is clockwise and the
            // top row becomes the right column.
            if (orientation == otLeft)
                reinterpret_cast<QRgb *>(result.scanLine(w - 1 - x))[y] = row[x];
            else
                reinterpret_cast<QRgb *>(result.scanLine(x))[h - 1 - y] = row[x];
        }
    }
    return result;
}

QString TBaseAddress::switchWords(qint32 addressBits, int numSwitches, bool leftToRight,
                                  bool onIsOne)
{
    const int count = std::clamp(numSwitches, 0, MaxSwitches);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        const QString position = switchOn(addressBits, i, count, leftToRight, onIsOne)
                                     ? tr("ON", "switch position")
                                     : tr("OFF", "switch position");
        // Whole phrases are translated, with a separate one for the capital at the start, so a
        // translation can reorder number, line and position.
        words << (i == 0 ? tr("Switch %1 (A%2) %3", "first in the sentence")
                         : tr("switch %1 (A%2) %3", "further in the sentence"))
                     .arg(i + 1)
                     .arg(switchLine(i, count))
                     .arg(position);
    }
    return words.isEmpty() ? QString()
                           : tr("%1.", "the switches' sentence")
                                 .arg(words.join(tr(", ", "between two switches")));
}

void TBaseAddress::describe()
{
    const QString words = switchWords(m_addressBits, m_numSwitches, m_leftToRight, m_onIsOne);
    // Unchanged words return early, so a screen reader is not sent the same description again.
    if (words == accessibleDescription())
        return;
    setToolTip(words);
    // Sends the description-changed event, which a screen reader announces.
    setAccessibleDescription(words);
}

QImage TBaseAddress::render(qreal devicePixelRatio) const
{
    const QSize upright = uprightSize(size(), m_orientation);
    if (upright.isEmpty())
        return {};
    QImage picture = turned(drawUpright(upright, devicePixelRatio), m_orientation);
    // A sideways turn fills a new image whose ratio is 1, so the ratio is set after turning.
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

bool TBaseAddress::switchOn(qint32 addressBits, int i, int count, bool leftToRight, bool onIsOne)
{
    const bool bit = (addressBits >> switchBit(i, count, leftToRight)) & 1;
    // With 0x300, 7 switches and both flags false, bits 8 and 9 are set, so switches 6 and 7 are
    // OFF and the other five ON.
    return bit == onIsOne;
}

QImage TBaseAddress::drawUpright(QSize size, qreal devicePixelRatio) const
{
    // Drawn in logical pixels on device pixels, so text and edges are as sharp as the screen.
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    // Must come before the painter opens, which takes its scale from it. At ratio 1.5 a 102 by 61
    // drawing gets 153 by 92 pixels and is still drawn in logical units.
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    paintUpright(painter, size);
    return image;
}

void TBaseAddress::paintUpright(QPainter &painter, QSize size) const
{
    const int w = size.width();
    const int h = size.height();
    const int l = labelHeight(ScreenAccess::pixelsPerInch());
    const Geometry g = uprightGeometry(size, m_numSwitches, l);

    // The body is black outline and black inside alike; filling the whole drawing with it also
    // leaves nothing undefined when the label strip would start above the top.
    painter.fillRect(0, 0, w, h, Qt::black);
    if (g.Y2 < h)
        painter.fillRect(0, g.Y2, w, h - g.Y2, LabelStrip);

    QFont font(InstalledFonts::family(QStringLiteral("MS Sans Serif")));
    // A pixel size must be above 0, even if the label height rounds to 0.
    font.setPixelSize(std::max(1, l));
    // The labels imitate a small bitmap face: crisp, never smoothed.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The marking printed on the switch itself, in every language.
    drawLabel(painter, 0, 0, QStringLiteral("ON"));

    // Wells go first, since each rocker is drawn over one end of its well at full width.
    for (int i = 0; i < g.count; ++i)
        framedRect(painter, g.X(i), WellTop, g.X(i) + g.SwitchWidth, g.YB, Well);

    const QColor rocker = TColors::toQColor(m_switchColor);
    const int letterWidth = painter.fontMetrics().horizontalAdvance(u'A');
    for (int i = 0; i < g.count; ++i) {
        const int x = g.X(i);
        // The number starts under the letter: both are placed by the width of "A".
        const int xt = x + g.SwitchWidth / 2 - letterWidth / 2;
        drawLabel(painter, xt, g.Y2, QStringLiteral("A"));
        drawLabel(painter, xt, g.Y2 + l - 1, QString::number(switchLine(i, g.count)));
        // In the default size at label height 11 the well runs from 13 to 35: an ON rocker covers
        // 13 to 22, an OFF rocker 26 to 35.
        if (switchOn(m_addressBits, i, g.count, m_leftToRight, m_onIsOne))
            framedRect(painter, x, WellTop, x + g.SwitchWidth, WellTop + g.RockerHeight, rocker);
        else
            framedRect(painter, x, g.YB - g.RockerHeight, x + g.SwitchWidth, g.YB, rocker);
    }
}

void TBaseAddress::paintPicture(QPainter &painter, const QRectF &target) const
{
    const QSize upright = uprightSize(size(), m_orientation);
    if (upright.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // Scaling uses the control's own turned size and comes before the turn, so the target's sides
    // match the picture as shown. The empty check above keeps both divisors from being 0.
    painter.scale(target.width() / width(), target.height() / height());
    // The turns of turned(), for surfaces without pixels.
    switch (m_orientation) {
    case otUp:
        break;
    case otDown:
        painter.translate(width(), height());
        painter.rotate(180);
        break;
    case otLeft:
        // The last transform set applies to a point first: (x, y) is rotated to (y, -x), then
        // moved down by the upright width back into view.
        painter.translate(0, upright.width());
        painter.rotate(-90);
        break;
    case otRight:
        painter.translate(upright.height(), 0);
        painter.rotate(90);
        break;
    }
    paintUpright(painter, upright);
    painter.restore();
}

void TBaseAddress::applyPendingSwap()
{
    if (!m_swapPending)
        return;
    // Cleared even when no exchange follows, so a size set before the first paint is not exchanged
    // by a later one.
    m_swapPending = false;
    // Before the first paint the stored size already is the turned one.
    if (!m_painted)
        return;
    resize(height(), width());
    // Qt drops updates asked for while a paint runs: the new shape is drawn by a fresh paint.
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void TBaseAddress::paintEvent(QPaintEvent *)
{
    // Rendered before the exchange, so this paint still fills the old size. A painted 102 by 61
    // control changed to otLeft is drawn once at that size, becomes 61 by 102, and the queued
    // update draws it anew.
    const QImage picture = render(devicePixelRatioF());
    applyPendingSwap();
    QPainter(this).drawImage(0, 0, picture);
    // Set last, because applyPendingSwap() must still see false during the first paint.
    m_painted = true;
}

} // namespace SetupCtrls
