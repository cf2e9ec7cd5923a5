// SPDX-License-Identifier: MIT
#include "CardArt.h"
#include "FormEmbed.h"
#include "JpegWriter.h"
#include "TestMain.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <stdexcept>

namespace {

// Stands in for a JPEG file; the embedding never looks inside it.
const QByteArray Jpeg("\xFF\xD8\xFF\xD9", 4);
// What embedding Jpeg must put between the braces: the length byte 0A (10), the ten letters of
// TJPEGImage, the byte count 04000000 (4, lowest byte first) and the four bytes of Jpeg. That
// makes 19 bytes, so it fits on one line of 32 bytes and the expected forms below need only a
// single line of digits.
const QByteArray JpegHex = "0A544A504547496D61676504000000FFD8FFD9";

// Fractions of a rectangle's pixels, from 0 to 1. They need not add up to 1: a pixel may fit no
// class, and a strong orange such as (220, 105, 50) counts as both red and gold.
struct PixelShare
{
    double dark = 0, red = 0, gold = 0;
};

// Counts the pixels of each class and divides by the area. The rectangle must not be empty, as its
// area is the divisor, and it is in the image's own pixels, so a photo rendered at twice the
// resolution would need a scaled rectangle.
PixelShare share(const QImage &image, const QRect &rect)
{
    PixelShare s;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Dark means that even the brightest channel is below 50, so a saturated but dim
            // colour counts too, and a dark pixel can never be red or gold as well.
            if (std::max({c.red(), c.green(), c.blue()}) < 50)
                ++s.dark;
            // Red must be more than twice each other channel, which keeps out bright greys and
            // white, where all channels are high.
            if (c.red() > 120 && c.red() > 2 * c.green() && c.red() > 2 * c.blue())
                ++s.red;
            // Gold needs a fair amount of green and a clear lead of red over blue: (200, 160, 80)
            // passes, while white fails because red does not exceed blue by more than 70.
            if (c.red() > 150 && c.green() > 100 && c.red() > c.blue() + 70)
                ++s.gold;
        }
    }
    // The counters are turned into fractions only here; the product is formed in double.
    const double n = double(rect.width()) * rect.height();
    return {s.dark / n, s.red / n, s.gold / n};
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills the table for the slot of the same name without the ending, which then runs once for each
// row, so the two must be renamed together.
class tst_CardPhoto : public QObject
{
    Q_OBJECT

private slots:
    void shouldEmbedPictureDataInNamedObject_data();
    void shouldEmbedPictureDataInNamedObject();
    void shouldRefuseEmbeddingWhenTargetIsMissingOrMalformed_data();
    void shouldRefuseEmbeddingWhenTargetIsMissingOrMalformed();
    void shouldWritePictureDataInLinesOf32Bytes_data();
    void shouldWritePictureDataInLinesOf32Bytes();
    void shouldPrefixPictureDataWithLittleEndianCount();
    void shouldEncodeBaselineJfifWithThreeComponents();
    void shouldRenderSamePhotoEveryTime();
    void shouldShowPartsWhereTheMarkersLie_data();
    void shouldShowPartsWhereTheMarkersLie();
    void shouldRenderSameBoardAtTwiceTheResolution();
    void shouldEmbedUnderTheNamedProperty();
    void shouldRenderIconAtEachSize_data();
    void shouldRenderIconAtEachSize();
    void shouldRenderIconWithSixteenColours();
};

// Each row gives a whole form before and after, because the comparison also has to catch changes
// outside the picture block.
void tst_CardPhoto::shouldEmbedPictureDataInNamedObject_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    // Both images have a block; only the second may change. The old digits, two lines closed by a
    // brace without a space, give way to a freshly laid out block, while Left before it and Top
    // after it stay in place.
    QTest::newRow("replaces only the named object's block")
        << QByteArray("object Form1: TForm1\n"
                      "  object Image1: TImage\n"
                      "    Picture.Data = {\n"
                      "      0A544A504547496D616765}\n"
                      "  end\n"
                      "  object Image2: TImage\n"
                      "    Left = 4\n"
                      "    Picture.Data = {\n"
                      "      0A544A504547496D61676500000000\n"
                      "      0011}\n"
                      "    Top = 8\n"
                      "  end\n"
                      "end\n")
        << QByteArray("Image2")
        << QByteArray("object Form1: TForm1\n"
                      "  object Image1: TImage\n"
                      "    Picture.Data = {\n"
                      "      0A544A504547496D616765}\n"
                      "  end\n"
                      "  object Image2: TImage\n"
                      "    Left = 4\n"
                      "    Picture.Data = {\n"
                      "      " +
                      JpegHex +
                      " }\n"
                      "    Top = 8\n"
                      "  end\n"
                      "end\n");
    // Object names match without regard to case. The one-line block is spread over lines, its
    // digits two spaces deeper than the property, and the missing line break after the last end
    // stays missing.
    QTest::newRow("one-line block, name in other case") << QByteArray("object Form1: TForm1\n"
                                                                      "  Picture.Data = { 0A54 }\n"
                                                                      "end")
                                                        << QByteArray("FORM1")
                                                        << QByteArray("object Form1: TForm1\n"
                                                                      "  Picture.Data = {\n"
                                                                      "    " +
                                                                      JpegHex +
                                                                      " }\n"
                                                                      "end");
    // Without a block to replace, the property goes directly before the object's own end, after
    // its nested objects. The odd indent of three spaces shows that it is taken from the
    // properties there: the property gets 3 spaces and the digits 5.
    QTest::newRow("inserted after nested objects, at the properties' indent")
        << QByteArray("object Form1: TForm1\n"
                      "   Caption = 'Setup'\n"
                      "   object Panel1: TPanel\n"
                      "   end\n"
                      "end\n")
        << QByteArray("Form1")
        << QByteArray("object Form1: TForm1\n"
                      "   Caption = 'Setup'\n"
                      "   object Panel1: TPanel\n"
                      "   end\n"
                      "   Picture.Data = {\n"
                      "     " +
                      JpegHex +
                      " }\n"
                      "end\n");
    // Strings may hold any keyword, also across lines; none closes the object.
    QTest::newRow("inserted after strings that look like structure")
        << QByteArray("object Form1: TForm1\n"
                      "  object Board1: TBoardImage\n"
                      "    Hint = 'end {'#39'object X: Y'\n"
                      "    Lines.Strings = (\n"
                      "      'end'\n"
                      "      'object A: B')\n"
                      "    Caption = 'Picture.Data = {'\n"
                      "  end\n"
                      "end\n")
        << QByteArray("Board1")
        << QByteArray("object Form1: TForm1\n"
                      "  object Board1: TBoardImage\n"
                      "    Hint = 'end {'#39'object X: Y'\n"
                      "    Lines.Strings = (\n"
                      "      'end'\n"
                      "      'object A: B')\n"
                      "    Caption = 'Picture.Data = {'\n"
                      "    Picture.Data = {\n"
                      "      " +
                      JpegHex +
                      " }\n"
                      "  end\n"
                      "end\n");
    // An object without properties offers no indent to copy, so the property is placed two spaces
    // deeper than the object's own line: 2 + 2 = 4, and 6 for the digits. The new lines also end
    // in CRLF like the rest of the form.
    QTest::newRow("empty nested object, CRLF kept") << QByteArray("object Form1: TForm1\r\n"
                                                                  "  object Frame1: TFrame1\r\n"
                                                                  "  end\r\n"
                                                                  "end\r\n")
                                                    << QByteArray("Frame1")
                                                    << QByteArray("object Form1: TForm1\r\n"
                                                                  "  object Frame1: TFrame1\r\n"
                                                                  "    Picture.Data = {\r\n"
                                                                  "      " +
                                                                  JpegHex +
                                                                  " }\r\n"
                                                                  "  end\r\n"
                                                                  "end\r\n");
    // The only block belongs to Image1, so Form1 counts as having none: the nested digits stay as
    // they are and a new block is inserted before the form's end.
    QTest::newRow("a nested object's block is not the target's")
        << QByteArray("object Form1: TForm1\n"
                      "  object Image1: TImage\n"
                      "    Picture.Data = {\n"
                      "      00}\n"
                      "  end\n"
                      "end\n")
        << QByteArray("Form1")
        << QByteArray("object Form1: TForm1\n"
                      "  object Image1: TImage\n"
                      "    Picture.Data = {\n"
                      "      00}\n"
                      "  end\n"
                      "  Picture.Data = {\n"
                      "    " +
                      JpegHex +
                      " }\n"
                      "end\n");
}

// embed() gets the bare JPEG bytes; the class name and the count seen in JpegHex are its own work.
void tst_CardPhoto::shouldEmbedPictureDataInNamedObject()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(FormEmbed::embed(form, name, Jpeg), expected);
}

// Rows for which embed() has to throw instead of returning a form, whether the target cannot be
// found, is not unique or sits in text it does not take.
void tst_CardPhoto::shouldRefuseEmbeddingWhenTargetIsMissingOrMalformed_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("no such object")
        << QByteArray("object Form1: TForm1\nend\n") << QByteArray("Image1");
    // The property's name reads like the keyword and its value like an object's header, yet
    // neither makes it an object named Image1.
    QTest::newRow("a property is no object")
        << QByteArray("object Form1: TForm1\n  Object = 'Image1: TImage'\nend\n")
        << QByteArray("Image1");
    // Two objects share the name, so there is no telling which is meant; the first one is not
    // taken by default.
    QTest::newRow("name given twice")
        << QByteArray("object Form1: TForm1\n  object Image1: TImage\n  end\n"
                      "  object Image1: TImage\n  end\nend\n")
        << QByteArray("Image1");
    // The single end closes Image1, which leaves Form1, the target, open.
    QTest::newRow("object never ends")
        << QByteArray("object Form1: TForm1\n  object Image1: TImage\n  end\n")
        << QByteArray("Form1");
    // The end stands inside the open brace and so does not close the object.
    QTest::newRow("block never closes")
        << QByteArray("object Image1: TImage\n  Picture.Data = {\n    0A54\nend\n")
        << QByteArray("Image1");
    // The program reads neither, so a photograph stored there would never be shown.
    QTest::newRow("a collection")
        << QByteArray("object Image1: TImage\n  Spots = <\n    item\n    end>\nend\n")
        << QByteArray("Image1");
    // The target is an ordinary object here; the inherited one around it is enough for the
    // refusal.
    QTest::newRow("an inherited object")
        << QByteArray("inherited Form1: TForm1\n  object Image1: TImage\n  end\nend\n")
        << QByteArray("Image1");
}

void tst_CardPhoto::shouldRefuseEmbeddingWhenTargetIsMissingOrMalformed()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, name);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormEmbed::embed(form, name, Jpeg));
}

// Each line holds 32 bytes as 64 digits, so the number of lines is the byte count divided by 32
// and rounded up: 200 bytes fill six lines (192 bytes) and leave 8 for a seventh.
void tst_CardPhoto::shouldWritePictureDataInLinesOf32Bytes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("lines");

    QTest::newRow("part of a line") << 5 << 1;
    // A full last line must not be followed by an empty one that holds only the closing brace.
    QTest::newRow("exactly one line") << 32 << 1;
    QTest::newRow("one digit pair over") << 33 << 2;
    QTest::newRow("several lines") << 200 << 7;
}

// Takes the property text apart line by line, checks the layout and reads the digits back into the
// original bytes.
void tst_CardPhoto::shouldWritePictureDataInLinesOf32Bytes()
{
    QFETCH(int, bytes);
    QFETCH(int, lines);
    QByteArray data;
    // As 37 is odd, the values modulo 256 do not repeat within 256 steps. With at most 200 bytes
    // each one is unique, so a lost, doubled or swapped byte shows in the final comparison.
    for (int i = 0; i < bytes; ++i)
        data.append(char(i * 37 + 11));

    const QList<QByteArray> text = FormEmbed::propertyText(data, "  ", "\n").split('\n');
    // The extra line is the one with the property's name. A line break after the closing brace
    // would make split() return one more, empty entry and fail here.
    QCOMPARE(text.size(), lines + 1);
    QCOMPARE(text.first(), QByteArray("  Picture.Data = {"));
    QVERIFY(text.last().endsWith(" }"));
    QByteArray hex;
    for (qsizetype i = 1; i < text.size(); ++i) {
        QByteArray line = text.at(i);
        // The last line carries the space and the closing brace, which are not digits.
        if (i == text.size() - 1)
            line.chop(2);
        // Exactly four spaces: the two passed in as the property's indent and two more for the
        // digits.
        QVERIFY(line.startsWith("    ") && line.at(4) != ' ');
        // Every line but the last must be full: 4 spaces and 64 digits.
        if (i < text.size() - 1)
            QCOMPARE(line.size(), 4 + 64);
        // The digits are upper case; fromHex() below takes either case and would not notice.
        QCOMPARE(line.toUpper(), line);
        hex += line.mid(4);
    }
    QCOMPARE(QByteArray::fromHex(hex), data);
}

void tst_CardPhoto::shouldPrefixPictureDataWithLittleEndianCount()
{
    // 0x010203 is 66051 bytes, a length whose four count bytes all differ, so a wrong byte order
    // cannot go unnoticed: lowest first gives 03 02 01 00.
    const QByteArray jpeg(0x010203, 'j');
    const QByteArray data = FormEmbed::pictureData(jpeg);
    // 15 is 1 length byte, 10 letters and 4 count bytes. The size is passed explicitly because the
    // literal ends in a zero byte, at which a plain C string would stop.
    QCOMPARE(data.left(15), QByteArray("\x0ATJPEGImage\x03\x02\x01\x00", 15));
    QCOMPARE(data.mid(15), jpeg);
}

// Reads the JPEG's header fields by offset instead of decoding the image, since a decoder would
// take progressive files as well.
void tst_CardPhoto::shouldEncodeBaselineJfifWithThreeComponents()
{
    // Width and height differ so that swapping them in the header would be found. The gradient
    // stays within a byte: red runs from 0 to 252, green from 200 down to 16.
    QImage image(64, 24, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, 200 - y * 8, 90));
    const QByteArray jpeg = encodeBaselineJpeg(image, 90);

    QVERIFY(jpeg.startsWith("\xFF\xD8\xFF\xE0"));
    // The identifier follows the start marker, the APP0 marker and the segment length, two bytes
    // each. Its closing zero is part of it, hence the explicit size.
    QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    // FFC0 starts the frame header of a baseline JPEG, FFC2 that of a progressive one. In the
    // compressed data a byte FF is followed by a stuffed 00, so neither pair turns up there by
    // chance.
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    QVERIFY(sof > 0);
    QVERIFY(!jpeg.contains("\xFF\xC2"));
    // Offsets count from the marker: two bytes for it, two for the length, then the sample
    // precision, the height, the width and the number of components. The casts to uchar matter
    // because char may be signed.
    QCOMPARE(int(uchar(jpeg.at(sof + 4))), 8);
    // Height comes before width, high byte first: 00 18 is 24.
    QCOMPARE((uchar(jpeg.at(sof + 5)) << 8) | uchar(jpeg.at(sof + 6)), 24);
    QCOMPARE((uchar(jpeg.at(sof + 7)) << 8) | uchar(jpeg.at(sof + 8)), 64);
    QCOMPARE(int(uchar(jpeg.at(sof + 9))), 3);
    QVERIFY(jpeg.endsWith("\xFF\xD9"));
}

// Compares two renderings pixel for pixel, so whatever looks random in the picture has to come out
// alike on each call.
void tst_CardPhoto::shouldRenderSamePhotoEveryTime()
{
    const QImage first = CardArt::renderPhoto();
    QCOMPARE(first.size(), QSize(CardArt::PhotoWidth, CardArt::PhotoHeight));
    QCOMPARE(CardArt::renderPhoto(), first);
}

void tst_CardPhoto::shouldShowPartsWhereTheMarkersLie_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("minDark");
    QTest::addColumn<double>("maxDark");
    QTest::addColumn<double>("minRed");
    QTest::addColumn<double>("minGold");

    // Of the 17 x 119 = 2023 pixels at least 810 must be dark and at least 102 gold.
    QTest::newRow("header A") << QRect(7, 37, 17, 119) << 0.4 << 1.0 << 0.0 << 0.05;
    QTest::newRow("header B") << QRect(134, 37, 19, 119) << 0.4 << 1.0 << 0.0 << 0.05;
    QTest::newRow("header C") << QRect(255, 36, 18, 122) << 0.4 << 1.0 << 0.0 << 0.05;
    // The test of the switch's sliders measures from this same rectangle, so the two have to move
    // together.
    QTest::newRow("address switch") << QRect(438, 108, 43, 26) << 0.0 << 1.0 << 0.4 << 0.0;
    // The option C footprints are empty on the pictured card: nothing dark and big inside.
    QTest::newRow("option C jumper") << QRect(384, 136, 17, 33) << 0.0 << 0.03 << 0.0 << 0.0;
    QTest::newRow("option C small") << QRect(456, 136, 41, 25) << 0.0 << 0.03 << 0.0 << 0.0;
    QTest::newRow("option C large") << QRect(472, 16, 73, 81) << 0.0 << 0.03 << 0.0 << 0.0;
}

void tst_CardPhoto::shouldShowPartsWhereTheMarkersLie()
{
    QFETCH(QRect, rect);
    QFETCH(double, minDark);
    QFETCH(double, maxDark);
    QFETCH(double, minRed);
    QFETCH(double, minGold);
    // Rendered once and shared by all rows, as this function runs anew for each of them.
    static const QImage photo = CardArt::renderPhoto();
    const PixelShare s = share(photo, rect);
    QVERIFY2(s.dark >= minDark && s.dark <= maxDark, qPrintable(QString::number(s.dark)));
    QVERIFY2(s.red >= minRed, qPrintable(QString::number(s.red)));
    QVERIFY2(s.gold >= minGold, qPrintable(QString::number(s.gold)));
}

// Renders at both scales, shrinks the large photo to the normal size and takes the mean difference
// between the two.
void tst_CardPhoto::shouldRenderSameBoardAtTwiceTheResolution()
{
    const QImage logical = CardArt::renderPhoto();
    const QImage twice = CardArt::renderPhoto(2);
    QCOMPARE(twice.size(), QSize(1200, 440));
    // Halved again, it is the same picture but for grain and lens softness; a part moved by a
    // single pixel would add far more.
    const QImage halved =
        twice.scaled(logical.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < logical.height(); ++y) {
        for (int x = 0; x < logical.width(); ++x) {
            const QRgb a = logical.pixel(x, y), b = halved.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    // The sum becomes a mean per channel and pixel on the scale of 0 to 255. A pixel that differs
    // by 30 in red alone adds 30 to the sum, which is spread over three channels of all pixels.
    difference /= 3.0 * logical.width() * logical.height();
    QVERIFY2(difference < 8, qPrintable(QString::number(difference)));
}

// With another property name, the existing Picture.Data block is neither replaced nor touched; the
// new property is added before the object's end.
void tst_CardPhoto::shouldEmbedUnderTheNamedProperty()
{
    const QByteArray form("object Image1: TImage\n"
                          "  Picture.Data = { 0A54 }\n"
                          "end\n");
    QCOMPARE(FormEmbed::embed(form, "Image1", Jpeg, "PictureHiRes"),
             QByteArray("object Image1: TImage\n"
                        "  Picture.Data = { 0A54 }\n"
                        "  PictureHiRes = {\n"
                        "    " +
                        JpegHex +
                        " }\n"
                        "end\n"));
}

// The rows come from the list of sizes itself, so a size added there is tested without a change
// here.
void tst_CardPhoto::shouldRenderIconAtEachSize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : CardArt::IconSizes)
        QTest::addRow("%d pixels", size) << size;
}

void tst_CardPhoto::shouldRenderIconAtEachSize()
{
    QFETCH(int, size);
    const QImage icon = CardArt::renderIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    // Takes a point on a grid of 32 x 32 cells and finds its pixel at the icon's size. The halves
    // aim at the middle of a cell: (1.5, 10.5) is pixel (0, 5) at 16 pixels and (2, 15) at 48.
    const auto at = [&](double x, double y) {
        return icon.pixel(int(x * size / 32), int(y * size / 32));
    };
    QCOMPARE(qAlpha(at(0.5, 31.5)), 0);
    const QRgb board = at(1.5, 10.5);
    // Only a clear lead of green is asked for, not an exact colour, because small sizes may blend
    // neighbouring areas.
    QVERIFY(qGreen(board) > qRed(board) + 60 && qGreen(board) > qBlue(board) + 60);
    if (size < CardArt::IconSize)
        return;
    // From the grid's own size up every area has whole-pixel edges: no blended colours.
    const QImage grid = CardArt::renderIcon();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Compares with the palette of the indexed icon only, so this finds mixed colours but
            // not an area in the wrong place.
            if (!grid.colorTable().contains(icon.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("blended at (%1, %2)").arg(x).arg(y)));
        }
    }
}

// The palette icon that the test above uses as its reference: its indexed format is what provides
// a colour table.
void tst_CardPhoto::shouldRenderIconWithSixteenColours()
{
    const QImage icon = CardArt::renderIcon();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QCOMPARE(icon.colorCount(), 16);
    // The same two spots as in the test of all sizes, here as plain pixels. The board's green can
    // be compared exactly, as nothing is blended at this size.
    QCOMPARE(qAlpha(icon.pixel(0, 31)), 0);
    QCOMPARE(icon.pixel(1, 10), qRgb(0, 128, 0));
}

// The class with Q_OBJECT is declared in this source file, so moc's output has to be included
// here, after the declaration it refers to.
OFFSCREEN_TEST_MAIN(tst_CardPhoto)
#include "tst_cardphoto.moc"
