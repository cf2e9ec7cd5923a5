// SPDX-License-Identifier: MIT
#include "FormError.h"
#include "FormReader.h"
#include "ScreenAccess.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TestMain.h"
#include "address/EConvertError.h"
#include "address/TBaseAddress.h"

#include <QTest>

using namespace SetupCtrls;

using namespace AddressSwitch;

namespace {
// QImage::pixel returns colours with full alpha and qRgb builds opaque values, so these constants
// can be compared with == directly. In the pictures below, black is the switch body and the
// outlines, grey the inside of a well, white the default rocker and the lettering, and green the
// label strip.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(128, 128, 128);
const QRgb Green = qRgb(0, 128, 0);

// Reads the switches of an upright picture from its pixels: '1' for a rocker at the ON edge (the
// top), '0' for one at the OFF edge.
QString rockers(const QImage &upright, int numSwitches, QRgb rocker = White)
{
    // The label height is fixed at 11, which matches 96 dpi, so a picture passed in here has to be
    // rendered at that resolution and at a device ratio of 1.
    const TBaseAddress::Geometry g = TBaseAddress::uprightGeometry(upright.size(), numSwitches, 11);
    QString result;
    // The loop runs to the geometry's own count rather than to numSwitches. That count stops at
    // ten, so asking for 255 switches gives a string of ten characters, and zero switches give an
    // empty one.
    for (int i = 0; i < g.count; ++i) {
        // Both samples sit on the centre line of the well, at the middle row of each rocker
        // position. For a 102 x 61 picture with seven switches the first switch is read at x = 3 +
        // 6 = 9, in row 17 for ON and row 35 - 1 - 4 = 30 for OFF.
        const int x = g.X(i) + g.SwitchWidth / 2;
        const bool on = upright.pixel(x, TBaseAddress::WellTop + g.RockerHeight / 2) == rocker;
        const bool off = upright.pixel(x, g.YB - 1 - g.RockerHeight / 2) == rocker;
        // Exactly one of the two samples must show the rocker colour. If both or neither do, the
        // result is '?', which matches no expected string, so a missing or wrongly coloured rocker
        // fails the comparison instead of passing as OFF.
        result += on == off ? u'?' : on ? u'1' : u'0';
    }
    return result;
}

// The area has to lie inside the image, since pixel() is called without a bounds check.
int countPixels(const QImage &image, const QRect &area, QRgb colour)
{
    int count = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle (top + height -
    // 1), hence <= in both loops. A rectangle with height 13 at top 0 covers rows 0 to 12.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

// A control shown inside a window, so that it gets real paints.
struct ShownControl
{
    // The window must stay declared before the control: members are initialised in declaration
    // order, and the control takes the window as its parent. The parent also owns the control and
    // deletes it, so nothing here does.
    QWidget window;
    TBaseAddress *control = new TBaseAddress(&window);

    // Tests call this again after changing a property, to let the control act on the change in its
    // next paint. The first call also shows the window; later calls just repaint.
    void paint()
    {
        if (!window.isVisible()) {
            // 300 x 300 leaves room for the control sizes used in these tests, including the
            // turned ones such as 61 x 102, so that the window does not clip them.
            window.resize(300, 300);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        // repaint() paints before it returns, whereas update() would queue the paint for the event
        // loop. The callers check sizes and flags straight afterwards and depend on this.
        control->repaint();
    }
};
} // namespace

// Checks the address switch control from its layout arithmetic up to its loading from form text.
// Qt Test runs the private slots as tests and feeds a slot whose name has a _data partner once per
// row. Most drawing tests set properties, call render() and probe single pixels, which needs no
// window; tests about the delayed exchange of width and height use ShownControl, because that
// exchange happens in a real paint. Pixel positions assume 96 dpi, which init() restores before
// each test and each row.
class tst_BaseAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenAccess::setPixelsPerInchOverride(96);
        // Registration is needed once for the whole run, unlike the resolution, which a test may
        // change and init() therefore sets again.
        SetupCtrls::registerClasses();
    }
    // Runs before every test function and every data row. The label height test leaves 120 or 144
    // dpi behind, and without this reset the fixed pixel rows of the tests after it would no
    // longer fit.
    void init() { ScreenAccess::setPixelsPerInchOverride(96); }

    void shouldStartWithDeclaredDefaults()
    {
        TBaseAddress control;
        QCOMPARE(control.size(), QSize(102, 61));
        QCOMPARE(control.Orientation(), otUp);
        // The text of a new control is "0", not empty. Together with OnIsOne being false this puts
        // all the rockers at the ON edge, as the drawing test for a new control shows.
        QCOMPARE(control.BaseAddressStr(), QStringLiteral("0"));
        QCOMPARE(control.AddressBits(), 0);
        QCOMPARE(control.NumSwitches(), 7);
        QCOMPARE(control.SwitchColor(), 0xFFFFFF);
        QVERIFY(!control.OnIsOne());
        QVERIFY(!control.LeftToRight());
        QVERIFY(!control.SwapPending());
        QVERIFY(!control.Painted());
    }

    void shouldLayOutUprightDrawing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("numSwitches");
        QTest::addColumn<QList<int>>("expected"); // Y2, YB, Half, RockerHeight, SwitchWidth, Gap
        QTest::addColumn<int>("lastX");
        // With 11 pixel labels, Y2 = 61 - 2 * 11 - 1 = 38 is the first row of the label strip and
        // YB = 38 - 3 = 35 is the row just past the wells. The seventh switch starts at 3 + 6 *
        // (12 + 2) = 87.
        QTest::newRow("new control")
            << QSize(102, 61) << 7 << QList<int>{38, 35, 11, 9, 12, 2} << 87;
        QTest::newRow("main window's control")
            << QSize(118, 61) << 7 << QList<int>{38, 35, 11, 9, 14, 2} << 99;
        // Fewer switches are wider and stand further apart: the first starts at 3 + 1 = 4 and the
        // fifth at 4 + 4 * (16 + 3) = 80.
        QTest::newRow("five switches")
            << QSize(102, 61) << 5 << QList<int>{38, 35, 11, 9, 16, 3} << 80;
        // The product lies right at a whole number, and 0.85 has no exact binary form. This row
        // catches a change in the arithmetic that lands just below 17 and truncates to 16.
        QTest::newRow("0.85 of 20 truncates to 17")
            << QSize(102, 79) << 7 << QList<int>{56, 53, 20, 17, 12, 2} << 87;
        // Heights below the label strip give negative values, here Y2 = 10 - 22 - 1 = -13.
        // Truncation toward zero matters for them: rounding down instead would turn -14 and -11
        // into lower numbers. Drawing code has to cope with such a geometry.
        QTest::newRow("too small truncates toward zero")
            << QSize(2, 10) << 7 << QList<int>{-13, -16, -14, -11, 0, 0} << 1;
    }
    void shouldLayOutUprightDrawing()
    {
        QFETCH(QSize, size);
        QFETCH(int, numSwitches);
        QFETCH(QList<int>, expected);
        QFETCH(int, lastX);
        const TBaseAddress::Geometry g = TBaseAddress::uprightGeometry(size, numSwitches, 11);
        // Comparing one list checks the six values together, and its order must match the comment
        // on the "expected" column.
        QCOMPARE((QList<int>{g.Y2, g.YB, g.Half, g.RockerHeight, g.SwitchWidth, g.Gap}), expected);
        // The first switch stands one gap plus one pixel from the left edge, and this holds for
        // the degenerate size too, where the gap is 0 and X(0) is 1.
        QCOMPARE(g.X(0), g.Gap + 1);
        QCOMPARE(g.X(numSwitches - 1), lastX);
    }

    void shouldTakeLabelHeightFromScreenResolution_data()
    {
        QTest::addColumn<int>("pixelsPerInch");
        QTest::addColumn<int>("labelHeight");
        QTest::newRow("96 dpi") << 96 << 11;
        QTest::newRow("120 dpi") << 120 << 13;
        QTest::newRow("144 dpi") << 144 << 16;
    }
    void shouldTakeLabelHeightFromScreenResolution()
    {
        QFETCH(int, pixelsPerInch);
        QFETCH(int, labelHeight);
        QCOMPARE(TBaseAddress::labelHeight(pixelsPerInch), labelHeight);

        // The override must be set before the control below is created and rendered, so that the
        // picture uses this row's resolution.
        ScreenAccess::setPixelsPerInchOverride(pixelsPerInch);
        const QImage picture = TBaseAddress().render();
        // Two lines of label text and one extra pixel are taken off the default height of 61, so
        // the strip starts at row 38, 34 or 28 for label heights of 11, 13 and 16. Column 1 lies
        // left of the first well, so the two probes meet nothing but body and strip.
        const int y2 = 61 - 2 * labelHeight - 1;
        QCOMPARE(picture.pixel(1, y2 - 1), Black);
        QCOMPARE(picture.pixel(1, y2), Green);
    }

    void shouldDrawNewControlAllOn()
    {
        // Address 0 means that every address line carries a zero, and with OnIsOne false a zero is
        // drawn as ON, so each well looks the same here.
        const QImage picture = TBaseAddress().render();
        QCOMPARE(picture.size(), QSize(102, 61));
        for (int i = 0; i < 7; ++i) {
            // Wells are 12 wide with gaps of 2, so they repeat every 14 pixels from x = 3. The
            // last column of a well is x + 11.
            const int x = 3 + 14 * i;
            const QString well = QStringLiteral("well %1").arg(i);
            // Across the well below the rocker: body, outline, grey inside, outline, body.
            QVERIFY2(picture.pixel(x - 1, 28) == Black, qPrintable(well));
            QVERIFY2(picture.pixel(x, 28) == Black, qPrintable(well));
            QVERIFY2(picture.pixel(x + 1, 28) == Grey, qPrintable(well));
            QVERIFY2(picture.pixel(x + 10, 28) == Grey, qPrintable(well));
            QVERIFY2(picture.pixel(x + 11, 28) == Black, qPrintable(well));
            // Down the middle: body, rocker outline, rocker, its outline, well, well outline.
            QVERIFY2(picture.pixel(x + 6, 12) == Black, qPrintable(well));
            QVERIFY2(picture.pixel(x + 6, 13) == Black, qPrintable(well));
            QVERIFY2(picture.pixel(x + 6, 14) == White, qPrintable(well));
            // The ON rocker fills rows 13 to 21, nine in all, with its outline included: white
            // ends at row 20 and black closes it at row 21.
            QVERIFY2(picture.pixel(x + 6, 20) == White, qPrintable(well));
            QVERIFY2(picture.pixel(x + 6, 21) == Black, qPrintable(well));
            QVERIFY2(picture.pixel(x + 6, 22) == Grey, qPrintable(well));
            QVERIFY2(picture.pixel(x + 6, 33) == Grey, qPrintable(well));
            QVERIFY2(picture.pixel(x + 6, 34) == Black, qPrintable(well));
            // "A" over the line number, in white on the strip below the switch.
            QVERIFY2(countPixels(picture, QRect(x, 38, 12, 23), White) > 0, qPrintable(well));
        }
        QCOMPARE(rockers(picture, 7), QStringLiteral("1111111"));
        QCOMPARE(picture.pixel(1, 37), Black);
        QCOMPARE(picture.pixel(1, 38), Green);
        QCOMPARE(picture.pixel(101, 60), Green);
        // Rows 0 to 12 lie above the wells, so white pixels in this corner can come from the "ON"
        // caption but not from a rocker.
        QVERIFY(countPixels(picture, QRect(0, 0, 20, 13), White) > 0);
    }

    void shouldPlaceRockersByBits_data()
    {
        QTest::addColumn<int>("numSwitches");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onIsOne");
        QTest::addColumn<bool>("leftToRight");
        QTest::addColumn<QString>("expected");
        // Seven switches carry A3 to A9. Hex 200 has just bit 9 set, so the seventh switch is OFF
        // and the string ends in '0'.
        QTest::newRow("200: A9 off") << 7 << "200" << false << false << "1111110";
        // Hex 2C0 is binary 10 1100 0000, with bits 9, 7 and 6 set. Read from A3 to A9 the lines
        // are 0, 0, 0, 1, 1, 0, 1, which become 1110010 because a one is drawn as OFF.
        QTest::newRow("2C0: A6, A7 and A9 off") << 7 << "2C0" << false << false << "1110010";
        QTest::newRow("3F8: all off") << 7 << "3F8" << false << false << "0000000";
        QTest::newRow("OnIsOne: every rocker at the other edge")
            << 7 << "200" << true << false << "0000001";
        // LeftToRight reverses the order of the bits across the switches, so A9's bit moves from
        // the seventh place to the first.
        QTest::newRow("LeftToRight: A9's bit at the left")
            << 7 << "200" << false << true << "0111111";
        QTest::newRow("LeftToRight: 2C0 mirrored") << 7 << "2C0" << false << true << "0100111";
        QTest::newRow("five switches carry A5 to A9") << 5 << "220" << false << false << "01110";
        QTest::newRow("ten switches carry A0 to A9")
            << 10 << "201" << false << false << "0111111110";
    }
    void shouldPlaceRockersByBits()
    {
        QFETCH(int, numSwitches);
        QFETCH(QString, text);
        QFETCH(bool, onIsOne);
        QFETCH(bool, leftToRight);
        QFETCH(QString, expected);
        TBaseAddress control;
        // The number of switches has to be set before the text, because the text is masked by the
        // switches present at that moment. With the default seven, the text 201 would lose bit 0
        // and the row with ten switches would fail.
        control.setNumSwitches(numSwitches);
        control.setBaseAddressStr(text);
        control.setOnIsOne(onIsOne);
        control.setLeftToRight(leftToRight);
        QCOMPARE(rockers(control.render(), numSwitches), expected);
    }

    void shouldPaintRockersInSwitchColor()
    {
        TBaseAddress control;
        // The colour value keeps red in its lowest byte, the reverse of QRgb, so 0x0000FF has to
        // show as qRgb(255, 0, 0).
        control.setSwitchColor(0x0000FF);
        QCOMPARE(rockers(control.render(), 7, qRgb(255, 0, 0)), QStringLiteral("1111111"));
    }

    void shouldRelabelButKeepAddressWhenNumSwitchesChanges()
    {
        TBaseAddress control;
        control.setBaseAddressStr(QStringLiteral("3F8"));
        // Changing the number of switches does not mask the address again. Bits 3 and 4 of 3F8
        // stay stored although the five remaining switches carry A5 to A9 and cannot show them.
        control.setNumSwitches(5);
        QCOMPARE(control.BaseAddressStr(), QStringLiteral("3F8"));
        QCOMPARE(control.AddressBits(), 0x3F8);
        QCOMPARE(rockers(control.render(), 5), QStringLiteral("00000"));
        // The last switch carries A9 whatever the count, so fewer switches means a higher first
        // line: 10 - 5 = 5 for switch 0.
        QCOMPARE(TBaseAddress::switchLine(0, 5), 5);
        QCOMPARE(TBaseAddress::switchLine(4, 5), 9);
        // A new text is masked by the switches there are now.
        control.setBaseAddressStr(QStringLiteral("3F8"));
        // Five switches carry bits 5 to 9, a mask of 3E0, and 3F8 & 3E0 is 3E0.
        QCOMPARE(control.BaseAddressStr(), QStringLiteral("3E0"));
    }

    void shouldRelabelSwitchesInPixelsWhenNumSwitchesDrops()
    {
        TBaseAddress seven;
        seven.setNumSwitches(7);
        TBaseAddress control;
        control.setNumSwitches(7);
        control.setNumSwitches(5);
        const int l = TBaseAddress::labelHeight(96);
        // This font serves to measure the characters, not to draw. It has to agree with the
        // control's label font in face, pixel size and style, or the cells would be cut out at the
        // wrong place.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(l);
        font.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(font);
        // The line number under switch i, as drawn: it starts where the "A" above it does.
        const auto numberCell = [&](const QImage &image, int count, int i) {
            const TBaseAddress::Geometry g = TBaseAddress::uprightGeometry(image.size(), count, l);
            // The "A" is centred on the switch, so half its width is taken off the centre to find
            // where the text starts. Cell width and height depend on the font alone, which gives
            // both pictures cells of equal size and lets QImage compare them.
            const int x = g.X(i) + g.SwitchWidth / 2 - metrics.horizontalAdvance(u'A') / 2;
            return image.copy(x, g.Y2 + l - 1, metrics.horizontalAdvance(u'0'), l);
        };
        const QImage sevenImage = seven.render();
        const QImage fiveImage = control.render();
        // Seven switches carry A3 to A9; five carry A5 to A9.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(numberCell(fiveImage, 5, i), numberCell(sevenImage, 7, i + 2));
        // Guards the loop above against passing on blank cells: the same position carries A5 in
        // one picture and A3 in the other, so the digits have to differ.
        QVERIFY(numberCell(fiveImage, 5, 0) != numberCell(sevenImage, 7, 0));
    }

    void shouldDrawMainWindowControlTurnedHalfway()
    {
        TBaseAddress control;
        control.resize(118, 61);
        control.setOrientation(otDown);
        control.setBaseAddressStr(QStringLiteral("200"));
        const QImage picture = control.render();
        QCOMPARE(picture.size(), QSize(118, 61));
        // Upright the wells stand at x = 3, 19, ... 99, 14 wide; ON rockers take rows 13 to 21,
        // OFF rockers rows 26 to 34. Turned by 180 degrees, (x, y) shows at (117 - x, 60 - y).
        const auto at = [&](int x, int y) { return picture.pixel(117 - x, 60 - y); };
        for (int i = 0; i < 7; ++i) {
            // Wells are 14 wide with gaps of 2 at this size, a step of 16, so the last one starts
            // at 3 + 6 * 16 = 99.
            const int x = 3 + 16 * i;
            // Hex 200 sets A9 alone, the line of the seventh switch, so that one rocker is at the
            // other edge.
            const bool off = i == 6;
            const QString well = QStringLiteral("A%1").arg(i + 3);
            QVERIFY2(at(x - 1, 30) == Black, qPrintable(well));
            QVERIFY2(at(x, 30) == Black, qPrintable(well));
            QVERIFY2(at(x + 13, 30) == Black, qPrintable(well));
            QVERIFY2(at(x + 14, 30) == Black, qPrintable(well));
            // Rows 13 and 34 are black for both positions, because one is the rocker's outline and
            // the other the well's, with the roles swapped when the switch is OFF. The rows
            // between them tell ON from OFF.
            QVERIFY2(at(x + 7, 13) == Black, qPrintable(well));
            QVERIFY2(at(x + 7, 14) == (off ? Grey : White), qPrintable(well));
            QVERIFY2(at(x + 7, 21) == (off ? Grey : Black), qPrintable(well));
            QVERIFY2(at(x + 7, 22) == Grey, qPrintable(well));
            QVERIFY2(at(x + 7, 25) == Grey, qPrintable(well));
            QVERIFY2(at(x + 7, 26) == (off ? Black : Grey), qPrintable(well));
            QVERIFY2(at(x + 7, 27) == (off ? White : Grey), qPrintable(well));
            QVERIFY2(at(x + 7, 33) == (off ? White : Grey), qPrintable(well));
            QVERIFY2(at(x + 7, 34) == Black, qPrintable(well));
        }
        // On screen A9 is the leftmost switch, the labels run along the top and "ON" stands
        // upside down at the bottom right.
        QCOMPARE(picture.pixel(11, 30), White);
        QCOMPARE(picture.pixel(116, 1), Green);
        // Rows 48 to 60 on screen are upright rows 0 to 12, and columns 98 to 117 are upright
        // columns 0 to 19. The next line checks that the caption is absent from the left half.
        QVERIFY(countPixels(picture, QRect(98, 48, 20, 13), White) > 0);
        QCOMPARE(countPixels(picture, QRect(0, 48, 60, 13), White), 0);
    }

    void shouldDrawAtDeviceResolution()
    {
        TBaseAddress control;
        control.resize(118, 61);
        control.setOrientation(otDown);
        control.setBaseAddressStr(QStringLiteral("200"));
        const QImage logical = control.render();
        // The ratio multiplies the pixel size of the image, 118 x 61 to 236 x 122, and is also
        // stored in it, so the image keeps its logical size when painted.
        const QImage device = control.render(2.0);
        QCOMPARE(device.size(), QSize(236, 122));
        QCOMPARE(device.devicePixelRatio(), 2.0);
        // Outlines, wells and rockers keep their logical geometry: rows 26 to 47 of the turned
        // picture hold nothing but them, and each logical pixel becomes a 2 x 2 block of it.
        for (int y = 26; y <= 47; ++y) {
            for (int x = 0; x < 118; ++x) {
                // d counts through the four device pixels of a block: d % 2 is the column and d /
                // 2 the row within it.
                for (int d = 0; d < 4; ++d) {
                    if (device.pixel(2 * x + d % 2, 2 * y + d / 2) != logical.pixel(x, y))
                        QFAIL(qPrintable(
                            QStringLiteral("differs at logical (%1, %2)").arg(x).arg(y)));
                }
            }
        }
        // The labels are drawn with device pixels of their own, not blown up: somewhere in the
        // strip a 2 x 2 block is not of one colour.
        int splitBlocks = 0;
        // Rows 0 to 22 are the label strip in this orientation, upright rows 38 to 60.
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 118; ++x) {
                const QRgb first = device.pixel(2 * x, 2 * y);
                // Adds 1 for a block in which some pixel differs from its top left one. Text
                // merely scaled up from the logical picture would leave every block in one colour
                // and the sum at 0.
                splitBlocks += device.pixel(2 * x + 1, 2 * y) != first ||
                               device.pixel(2 * x, 2 * y + 1) != first ||
                               device.pixel(2 * x + 1, 2 * y + 1) != first;
            }
        }
        QVERIFY2(splitBlocks > 20, qPrintable(QString::number(splitBlocks)));
        // With a fractional ratio 61 * 1.5 = 91.5 becomes 92, so the half row is not cut off.
        QCOMPARE(control.render(1.5).size(), QSize(177, 92));
    }

    void shouldTurnToEachOrientation_data()
    {
        QTest::addColumn<TOrientationType>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("rocker"); // A3's rocker, at the ON edge
        QTest::addColumn<QPoint>("emptyEnd");
        QTest::addColumn<QPoint>("strip");
        QTest::newRow("up") << otUp << QSize(102, 61) << QPoint(9, 17) << QPoint(9, 30)
                            << QPoint(1, 50);
        // A half turn maps (x, y) to (101 - x, 60 - y), which takes A3's rocker from (9, 17) to
        // (92, 43).
        QTest::newRow("down") << otDown << QSize(102, 61) << QPoint(92, 43) << QPoint(92, 30)
                              << QPoint(100, 10);
        // This quarter turn maps (x, y) to (y, 101 - x), so (9, 17) becomes (17, 92).
        QTest::newRow("left: ON edge left, A3 at the bottom")
            << otLeft << QSize(61, 102) << QPoint(17, 92) << QPoint(30, 92) << QPoint(50, 100);
        // This quarter turn maps (x, y) to (60 - y, x), so (9, 17) becomes (43, 9).
        QTest::newRow("right: ON edge right, A3 at the top")
            << otRight << QSize(61, 102) << QPoint(43, 9) << QPoint(30, 9) << QPoint(10, 1);
    }
    void shouldTurnToEachOrientation()
    {
        QFETCH(TOrientationType, orientation);
        QFETCH(QSize, size);
        QFETCH(QPoint, rocker);
        QFETCH(QPoint, emptyEnd);
        QFETCH(QPoint, strip);
        TBaseAddress control;
        control.setOrientation(orientation);
        // The size is given as it should be after turning. The control has not been painted, and
        // render() takes the size as it stands, without exchanging width and height.
        control.resize(size);
        const QImage picture = control.render();
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.pixel(rocker), White);
        QCOMPARE(picture.pixel(emptyEnd), Grey);
        QCOMPARE(picture.pixel(strip), Green);
    }

    void shouldShowRenderedPicture()
    {
        ShownControl shown;
        shown.control->resize(118, 61);
        shown.control->setOrientation(otDown);
        shown.control->setBaseAddressStr(QStringLiteral("200"));
        shown.paint();
        QVERIFY(shown.control->Painted());
        // QImage comparison is by content, so the grabbed picture is first brought to RGB32 to
        // compare its pixels with the rendered ones on equal terms.
        QCOMPARE(shown.control->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 shown.control->render());
    }

    // Up and down form one family, left and right the other. A change within a family keeps the
    // size; a change between them exchanges width and height, provided that the control had been
    // painted before.
    void shouldExchangeWidthAndHeightOnlyAcrossFamilies_data()
    {
        QTest::addColumn<TOrientationType>("from");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("paintedBefore");
        QTest::addColumn<TOrientationType>("to");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("up to down") << otUp << QSize(102, 61) << true << otDown << QSize(102, 61);
        QTest::newRow("up to left") << otUp << QSize(102, 61) << true << otLeft << QSize(61, 102);
        QTest::newRow("down to right")
            << otDown << QSize(102, 61) << true << otRight << QSize(61, 102);
        QTest::newRow("left to up") << otLeft << QSize(61, 102) << true << otUp << QSize(102, 61);
        QTest::newRow("left to right")
            << otLeft << QSize(61, 102) << true << otRight << QSize(61, 102);
        // This is the situation of a control loaded from a form, whose stored size already fits
        // its orientation.
        QTest::newRow("sideways before the first paint keeps the stored size")
            << otUp << QSize(61, 102) << false << otLeft << QSize(61, 102);
    }
    void shouldExchangeWidthAndHeightOnlyAcrossFamilies()
    {
        QFETCH(TOrientationType, from);
        QFETCH(QSize, size);
        QFETCH(bool, paintedBefore);
        QFETCH(TOrientationType, to);
        QFETCH(QSize, expected);
        ShownControl shown;
        TBaseAddress *control = shown.control;
        control->setOrientation(from);
        control->resize(size);
        // For rows that start sideways, setting "from" already crosses from the default family.
        // The first paint must settle that without touching the size, which the check inside
        // confirms before the real change follows.
        if (paintedBefore) {
            shown.paint();
            QCOMPARE(control->size(), size);
        }
        control->setOrientation(to);
        // setOrientation() leaves the size alone; the exchange waits for the next paint.
        QCOMPARE(control->size(), size);
        shown.paint();
        QCOMPARE(control->size(), expected);
        // The paint uses up the pending exchange even in the row where the size is kept, so a
        // later paint cannot apply it again.
        QVERIFY(!control->SwapPending());
        QVERIFY(control->Painted());
    }

    void shouldCancelExchangeWhenFamilyChangesBackBeforePaint()
    {
        ShownControl shown;
        shown.paint();
        shown.control->setOrientation(otLeft);
        QVERIFY(shown.control->SwapPending());
        // Crossing to the other family a second time clears the flag instead of asking for two
        // exchanges. Going back to down rather than up shows that the family counts, not the exact
        // orientation.
        shown.control->setOrientation(otDown);
        QVERIFY(!shown.control->SwapPending());
        shown.paint();
        QCOMPARE(shown.control->size(), QSize(102, 61));
    }

    void shouldStoreCarriedBitsOfText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // Seven switches carry bits 3 to 9, a mask of 3F8. Hex 207 is binary 10 0000 0111, and its
        // three lowest bits fall away.
        QTest::newRow("207 keeps the carried bits") << ""
                                                    << "207"
                                                    << "200";
        QTest::newRow("lower case") << ""
                                    << "3ff"
                                    << "3F8";
        QTest::newRow("eight Fs") << ""
                                  << "FFFFFFFF"
                                  << "3F8";
        // The text is hexadecimal, so 1000 sets bit 12 alone, which lies above A9, and the masked
        // result is zero.
        QTest::newRow("1000 masks to the bits held") << ""
                                                     << "1000"
                                                     << "0";
        QTest::newRow("blanks between digits") << ""
                                               << "2 0 0"
                                               << "200";
        QTest::newRow("dollar prefix") << ""
                                       << "$2a8"
                                       << "2A8";
        // Twelve digits are accepted here because leading zeros do not count toward the limit of
        // eight.
        QTest::newRow("leading zeros are not significant") << ""
                                                           << "000000000208"
                                                           << "208";
        // A zero is a real value and replaces the old address, unlike the rows below, where no hex
        // digit remains after cleaning and the old address stays.
        QTest::newRow("zero") << "208"
                              << "0"
                              << "0";
        QTest::newRow("empty changes nothing") << "208"
                                               << ""
                                               << "208";
        QTest::newRow("lone x changes nothing") << "208"
                                                << "x"
                                                << "208";
        QTest::newRow("lone G changes nothing") << "208"
                                                << "G"
                                                << "208";
        QTest::newRow("lone dollar changes nothing") << "208"
                                                     << "$"
                                                     << "208";
    }
    void shouldStoreCarriedBitsOfText()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        TBaseAddress control;
        control.setBaseAddressStr(before);
        control.setBaseAddressStr(text);
        QCOMPARE(control.BaseAddressStr(), stored);
        // Text and bits have to describe the same masked number, so the expected text is parsed as
        // hexadecimal to check the bits.
        QCOMPARE(control.AddressBits(), stored.toInt(nullptr, 16));
    }

    void shouldRefuseMoreThanEightSignificantDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("nine digits") << "123456789"
                                     << "'$123456789' is not a valid integer value";
        // The dash, the blank and the lower case are gone from the message: what is left are ten
        // upper case digits behind a dollar sign.
        QTest::newRow("message names the cleaned text")
            << "1-2345 6789a"
            << "'$123456789A' is not a valid integer value";
    }
    void shouldRefuseMoreThanEightSignificantDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TBaseAddress control;
        control.setBaseAddressStr(QStringLiteral("208"));
        try {
            control.setBaseAddressStr(text);
            QFAIL("no conversion error");
        } catch (const EConvertError &error) {
            QCOMPARE(error.message(), message);
        }
        // A refused text must leave the earlier address in place, both as text and as bits, so the
        // control stays usable after the exception.
        QCOMPARE(control.BaseAddressStr(), QStringLiteral("208"));
        QCOMPARE(control.AddressBits(), 0x208);
    }

    void shouldDrawAtMostTenSwitchesAndNoneForZero_data()
    {
        QTest::addColumn<int>("numSwitches");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("zero switches draw none") << 0 << "0"
                                                 << "";
        // There are ten lines, A0 to A9, so the mask tops out at 3FF however many switches are
        // asked for, and FFFF is stored as 3FF. All ten bits are ones and therefore drawn OFF.
        QTest::newRow("eleven switches draw ten") << 11 << "3FF"
                                                  << "0000000000";
        QTest::newRow("255 switches draw ten") << 255 << "3FF"
                                               << "0000000000";
    }
    void shouldDrawAtMostTenSwitchesAndNoneForZero()
    {
        QFETCH(int, numSwitches);
        QFETCH(QString, stored);
        QFETCH(QString, drawn);
        TBaseAddress control;
        control.setNumSwitches(numSwitches);
        control.setBaseAddressStr(QStringLiteral("FFFF"));
        QCOMPARE(control.BaseAddressStr(), stored);
        const QImage picture = control.render();
        QCOMPARE(rockers(picture, numSwitches), drawn);
        // An empty string from rockers() shows just that the geometry counts no switches. This
        // check looks at the picture itself: rows 13 to 34 hold no grey, so no well was drawn.
        if (drawn.isEmpty())
            QCOMPARE(countPixels(picture, QRect(0, 13, 102, 22), Grey), 0);
    }

    // These sizes yield zero or negative geometry, as with a height of 10, where the strip would
    // start at row -13. Rendering and painting still have to finish and keep the size they were
    // given.
    void shouldRenderTinyControlsWithinTheirBounds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<TOrientationType>("orientation");
        QTest::addColumn<int>("numSwitches");
        QTest::newRow("empty") << QSize(0, 0) << otUp << 7;
        QTest::newRow("one pixel") << QSize(1, 1) << otLeft << 7;
        QTest::newRow("narrower than the margins") << QSize(2, 61) << otUp << 7;
        QTest::newRow("lower than the labels") << QSize(102, 10) << otDown << 7;
        QTest::newRow("sideways and flat") << QSize(10, 102) << otRight << 255;
        QTest::newRow("no switches") << QSize(5, 5) << otDown << 0;
    }
    void shouldRenderTinyControlsWithinTheirBounds()
    {
        QFETCH(QSize, size);
        QFETCH(TOrientationType, orientation);
        QFETCH(int, numSwitches);
        ShownControl shown;
        TBaseAddress *control = shown.control;
        control->setOrientation(orientation);
        control->setNumSwitches(numSwitches);
        // Resizing comes after the orientation and before the first paint, so the paint has no
        // exchange to make and the final size check holds for the sideways rows too.
        control->resize(size);
        QCOMPARE(control->render().size(), size);
        shown.paint();
        QCOMPARE(control->size(), size);
    }

    void shouldDescribeSwitchesInWords_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("numSwitches");
        QTest::addColumn<bool>("leftToRight");
        QTest::addColumn<bool>("onIsOne");
        QTest::addColumn<QString>("words");
        QTest::newRow("200: only A9 off")
            << u"200"_qs << 7 << false << false
            << u"Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) ON, "
               "switch 5 (A7) ON, switch 6 (A8) ON, switch 7 (A9) OFF."_qs;
        QTest::newRow("2C0")
            << u"2C0"_qs << 7 << false << false
            << u"Switch 1 (A3) ON, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) OFF, "
               "switch 5 (A7) OFF, switch 6 (A8) ON, switch 7 (A9) OFF."_qs;
        QTest::newRow("200, ON is one")
            << u"200"_qs << 7 << false << true
            << u"Switch 1 (A3) OFF, switch 2 (A4) OFF, switch 3 (A5) OFF, switch 4 (A6) OFF, "
               "switch 5 (A7) OFF, switch 6 (A8) OFF, switch 7 (A9) ON."_qs;
        // LeftToRight mirrors the bits but not the labels: switch 1 is still called A3, yet it
        // shows the state of bit 9 and is OFF.
        QTest::newRow("200, left to right")
            << u"200"_qs << 7 << true << false
            << u"Switch 1 (A3) OFF, switch 2 (A4) ON, switch 3 (A5) ON, switch 4 (A6) ON, "
               "switch 5 (A7) ON, switch 6 (A8) ON, switch 7 (A9) ON."_qs;
        QTest::newRow("five switches")
            << u"3E0"_qs << 5 << false << false
            << u"Switch 1 (A5) OFF, switch 2 (A6) OFF, switch 3 (A7) OFF, switch 4 (A8) OFF, "
               "switch 5 (A9) OFF."_qs;
        QTest::newRow("no switches") << u"200"_qs << 0 << false << false << QString();
    }

    void shouldDescribeSwitchesInWords()
    {
        QFETCH(QString, address);
        QFETCH(int, numSwitches);
        QFETCH(bool, leftToRight);
        QFETCH(bool, onIsOne);
        QFETCH(QString, words);
        TBaseAddress control;
        // The address is set while the control still has its seven default switches, so in the
        // last row 200 stays stored although no switch is left to describe.
        control.setBaseAddressStr(address);
        control.setNumSwitches(numSwitches);
        control.setLeftToRight(leftToRight);
        control.setOnIsOne(onIsOne);
        QCOMPARE(control.accessibleDescription(), words);
        // The tool tip has to carry the same words as the accessible description, and both must
        // follow changes made after the address was set.
        QCOMPARE(control.toolTip(), words);
        QCOMPARE(control.accessibleName(), u"Address switch"_qs);
    }

    void shouldReadFromFormDescription()
    {
        TForm form;
        // NumSwitches stands before BaseAddressStr in the text, and the result depends on it: six
        // switches carry A4 to A9, a mask of 3F0, so 208 loses bit 3 and is stored as 200.
        FormReader::read(&form, "object Form: TForm\n"
                                "  object BaseBA: TBaseAddress\n"
                                "    Left = 16\n"
                                "    Top = 40\n"
                                "    Width = 61\n"
                                "    Height = 118\n"
                                "    SwitchColor = clRed\n"
                                "    OnIsOne = True\n"
                                "    LeftToRight = True\n"
                                "    Orientation = otLeft\n"
                                "    NumSwitches = 6\n"
                                "    BaseAddressStr = '208'\n"
                                "  end\n"
                                "end\n");
        // The form owns the control, so the test looks it up by its object name and does not
        // delete it.
        auto *control = form.findChild<TBaseAddress *>(QStringLiteral("BaseBA"));
        QVERIFY(control);
        QCOMPARE(control->geometry(), QRect(16, 40, 61, 118));
        QCOMPARE(control->SwitchColor(), 0x0000FF);
        QVERIFY(control->OnIsOne());
        QVERIFY(control->LeftToRight());
        QCOMPARE(control->Orientation(), otLeft);
        QCOMPARE(control->NumSwitches(), 6);
        QCOMPARE(control->BaseAddressStr(), QStringLiteral("200"));
        // The stored size already is the turned one: the first paint must not exchange it.
        QVERIFY(control->SwapPending());
    }

    void shouldNameLineOfRefusedValue_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("message");
        QTest::newRow("nine digits")
            << QByteArray("BaseAddressStr = '123456789'")
            << "cannot set property 'BaseAddressStr': '$123456789' is not a valid integer value";
        QTest::newRow("NumSwitches above a byte")
            << QByteArray("NumSwitches = 256")
            << "cannot set property 'NumSwitches': NumSwitches must be from 0 to 255";
        // An unknown name is refused with a message of its own, whereas the two rows above put the
        // reason for the refusal behind a "cannot set property" prefix.
        QTest::newRow("unknown orientation")
            << QByteArray("Orientation = otSideways")
            << "unknown value 'otSideways' for property 'Orientation'";
    }
    void shouldNameLineOfRefusedValue()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, message);
        TForm form;
        try {
            FormReader::read(&form, "object Form: TForm\n"
                                    "  object BaseBA: TBaseAddress\n"
                                    "    " +
                                        property +
                                        "\n"
                                        "  end\n"
                                        "end\n");
            QFAIL("no form error");
        } catch (const FormError &error) {
            // The property under test is the third line of the description, after the two object
            // lines, so the line numbers start at 1.
            QCOMPARE(error.line(), 3);
            QCOMPARE(error.message(), message);
        }
        // A refused property must not leave a half-configured control behind in the form.
        QVERIFY(!form.findChild<TBaseAddress *>());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a source
// file rather than a header.
OFFSCREEN_TEST_MAIN(tst_BaseAddress)
#include "tst_baseaddress.moc"
