// SPDX-License-Identifier: MIT
#include "TJPEGImage.h"
#include "TestMain.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTest>
#include <QtEndian>

using namespace SetupCtrls;

namespace {

// Tests decoding, refusal, storage, drawing and cloning of JPEG images. Fixtures are encoded at
// run time from a picture with two flat halves, and damaged ones are made by cutting the file or
// by walking its marker segments and patching bytes at computed offsets. Decoding must give the
// expected colours within a tolerance, while bad input has to raise EGraphicError with a fitting
// reason and leave an already loaded image alone. The stored form is a four byte little-endian
// length followed by the JPEG bytes.
const QColor LeftColour(200, 30, 40);
const QColor RightColour(20, 60, 220);

// The halves meet at x = 32, a multiple of both 8 and 16, so the edge falls between JPEG blocks
// and the colours stay flat inside each half after lossy encoding.
QImage twoColourImage()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(RightColour);
    QPainter(&image).fillRect(0, 0, 32, 32, LeftColour);
    return image;
}

QByteArray encode(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    // An empty fixture would let every refusal test pass for the wrong reason.
    if (!writer.write(image))
        qFatal("cannot encode the JPEG fixture: %s", qPrintable(writer.errorString()));
    return bytes;
}

QByteArray baseline()
{
    return encode(twoColourImage());
}

QByteArray grayscale()
{
    QImage image(64, 32, QImage::Format_Grayscale8);
    image.fill(190);
    QPainter(&image).fillRect(0, 0, 32, 32, QColor(60, 60, 60));
    return encode(image);
}

// JPEG stores numbers with the high byte first. The uchar casts matter where char is signed: EA 60
// must give 60000, not a negative number. The caller ensures that pos + 1 is inside the array.
int be16(const QByteArray &bytes, qsizetype pos)
{
    return uchar(bytes[pos]) << 8 | uchar(bytes[pos + 1]);
}

// Inverse of be16(), keeping the low 16 bits: 8193 is written as 20 01.
void setBe16(QByteArray &bytes, qsizetype pos, int value)
{
    bytes[pos] = char(value >> 8);
    bytes[pos + 1] = char(value);
}

// Frame headers use the markers C0 to CF, except C4, C8 and CC, which the standard sets aside for
// other purposes; baseline files carry C0 and progressive ones C2.
bool isStartOfFrame(uchar marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Offset of the first marker segment up to and including the first scan header that `wanted`
// accepts.
template <typename Predicate> qsizetype findSegment(const QByteArray &jpeg, Predicate wanted)
{
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xff) {
        const uchar marker = uchar(jpeg[pos + 1]);
        if (wanted(marker))
            return pos;
        // Entropy-coded data follows the first scan header and has no segment lengths, so the walk
        // can't go on.
        if (marker == 0xda)
            break;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 2 + 2 + 16 = 20.
        pos += 2 + be16(jpeg, pos + 2);
    }
    qFatal("JPEG fixture lacks the wanted marker segment");
}

qsizetype frameHeader(const QByteArray &jpeg)
{
    return findSegment(jpeg, isStartOfFrame);
}

qsizetype scanHeader(const QByteArray &jpeg)
{
    return findSegment(jpeg, [](uchar marker) { return marker == 0xda; });
}

// Finds the first entropy-coded byte. With one component the header length is 8, so the data
// begins 10 bytes after the start of the marker.
qsizetype scanData(const QByteArray &jpeg)
{
    const qsizetype sos = scanHeader(jpeg);
    return sos + 2 + be16(jpeg, sos + 2);
}

// Patches the declared size and nothing else. Behind the marker and length comes one precision
// byte, then height at offset 5 and width at 7. Working on the by-value copy leaves the caller's
// fixture as it was.
QByteArray withSize(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = frameHeader(jpeg);
    setBe16(jpeg, sof + 5, height);
    setBe16(jpeg, sof + 7, width);
    return jpeg;
}

// Turns a baseline grayscale file into one that declares four components, which libjpeg takes
// for CMYK; the scan data no longer fits, but the header alone must be refused.
QByteArray asFourComponents(const QByteArray &gray)
{
    const qsizetype sof = frameHeader(gray);
    const qsizetype sos = scanHeader(gray);
    // The length 0x14 is 20 = 8 + 4 * 3, for three bytes per component; in the scan header below,
    // 0x0e is 14 = 6 + 4 * 2, for two. Height and width are copied from the old header, and the
    // count becomes 4.
    QByteArray frame = QByteArray::fromHex("ffc0001408") + gray.mid(sof + 5, 4) + char(4);
    QByteArray scan = QByteArray::fromHex("ffda000e04");
    for (char id = 1; id <= 4; ++id) {
        frame += id + QByteArray::fromHex("1100");
        scan += id + QByteArray(1, '\0');
    }
    scan += QByteArray::fromHex("003f00");
    const qsizetype frameEnd = sof + 2 + be16(gray, sof + 2);
    return gray.left(sof) + frame + gray.mid(frameEnd, sos - frameEnd) + scan +
           gray.mid(scanData(gray));
}

QByteArray overwritten(QByteArray jpeg, qsizetype pos, const QByteArray &bytes)
{
    jpeg.replace(pos, bytes.size(), bytes);
    return jpeg;
}

// Puts a marker halfway between the start of the scan data and the two byte EOI. With data from
// 600 in a file of 1002 bytes, that is 600 + (1000 - 600) / 2 = 800.
QByteArray midScan(const QByteArray &jpeg, const QByteArray &marker)
{
    const qsizetype start = scanData(jpeg);
    return overwritten(jpeg, start + (jpeg.size() - 2 - start) / 2, marker);
}

// The count is taken as given, so tests can make it disagree with the data; 300 becomes 2C 01 00
// 00. stored() passes the true size.
QByteArray withCount(const QByteArray &bytes, qint32 count)
{
    QByteArray prefix(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(count, prefix.data());
    return prefix + bytes;
}

QByteArray stored(const QByteArray &jpeg)
{
    return withCount(jpeg, qint32(jpeg.size()));
}

// Compares per channel because JPEG is lossy: with the default tolerance an expected red of 200
// accepts 190 to 210. An empty result means a match, otherwise the text describes the pixel.
QString colourMismatch(const QImage &image, QPoint at, const QColor &expected, int tolerance = 10)
{
    const QColor actual = image.pixelColor(at);
    if (qAbs(actual.red() - expected.red()) <= tolerance &&
        qAbs(actual.green() - expected.green()) <= tolerance &&
        qAbs(actual.blue() - expected.blue()) <= tolerance)
        return {};
    return QStringLiteral("pixel (%1, %2) is %3, expected about %4")
        .arg(at.x())
        .arg(at.y())
        .arg(actual.name(), expected.name());
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: a failure
// has to end the test itself and report its line.
#define CHECK_COLOUR(image, at, expected)                                                          \
    do {                                                                                           \
        const QString mismatch = colourMismatch(image, at, expected);                              \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                        \
    } while (false)

} // namespace

class tst_JPEGImage : public QObject
{
    Q_OBJECT

private slots:
    void shouldDecodeColours_data();
    void shouldDecodeColours();
    void shouldDecodeGrayscaleAsRgb();
    void shouldRefuseBadFileWithReason_data();
    void shouldRefuseBadFileWithReason();
    void shouldRoundTripStoredFormat();
    void shouldKeepImageWhenReadDataFails_data();
    void shouldKeepImageWhenReadDataFails();
    void shouldDrawUnscaledAndScaled();
    void shouldCloneImageAndData();
};

void tst_JPEGImage::shouldDecodeColours_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::newRow("baseline") << baseline();
    QTest::newRow("progressive") << encode(twoColourImage(), true);
    // The ten extra bytes include another SOI marker; decoding has to finish at the real EOI and
    // ignore them.
    QTest::newRow("trailing garbage") << baseline() + QByteArray("garbage\xff\xd8\xff", 10);
}

void tst_JPEGImage::shouldDecodeColours()
{
    QFETCH(QByteArray, jpeg);
    const QImage image = TJPEGImage::decode(jpeg);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(64, 32));
    CHECK_COLOUR(image, QPoint(0, 0), LeftColour);
    CHECK_COLOUR(image, QPoint(20, 16), LeftColour);
    CHECK_COLOUR(image, QPoint(44, 16), RightColour);
    CHECK_COLOUR(image, QPoint(63, 31), RightColour);
    // Format_RGB32 promises an opaque byte that pixel() would hide.
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(line[x]), 255);
    }
}

void tst_JPEGImage::shouldDecodeGrayscaleAsRgb()
{
    const QByteArray jpeg = grayscale();
    QCOMPARE(int(jpeg[frameHeader(jpeg) + 9]), 1); // the fixture really has one component

    const QImage image = TJPEGImage::decode(jpeg);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    CHECK_COLOUR(image, QPoint(10, 10), QColor(60, 60, 60));
    CHECK_COLOUR(image, QPoint(54, 20), QColor(190, 190, 190));
}

void tst_JPEGImage::shouldRefuseBadFileWithReason_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << "no data";
    QTest::newRow("text") << QByteArray("hello, world") << "Not a JPEG file";
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    twoColourImage().save(&pngBuffer, "png");
    QTest::newRow("png") << png << "Not a JPEG file";

    const QList<std::pair<const char *, QByteArray>> sources{
        {"baseline", baseline()}, {"progressive", encode(twoColourImage(), true)}};
    for (const auto &[kind, jpeg] : sources) {
        const qsizetype scan = scanData(jpeg);
        // libjpeg by itself warns about truncated data and fills in the rest, so these cuts show
        // that decode() refuses even a file that lacks nothing but its EOI.
        const QList<std::pair<const char *, qsizetype>> cuts{
            {"after SOI", 2},
            {"in the tables", scanHeader(jpeg) / 2},
            {"after the scan header", scan},
            {"mid-scan", scan + (jpeg.size() - scan) / 2},
            {"without EOI", jpeg.size() - 2},
            {"in EOI", jpeg.size() - 1},
        };
        for (const auto &[where, size] : cuts)
            QTest::addRow("%s cut %s", kind, where) << jpeg.left(size) << "Premature end";
    }

    QTest::newRow("CMYK") << asFourComponents(grayscale()) << "CMYK";

    const QByteArray jpeg = baseline();
    QTest::newRow("EOI mid-scan") << midScan(jpeg, "\xff\xd9") << "Corrupt JPEG data";
    QTest::newRow("RST mid-scan") << midScan(jpeg, "\xff\xd0") << "Corrupt JPEG data";
    const qsizetype dqt = findSegment(jpeg, [](uchar marker) { return marker == 0xdb; });
    // A segment length includes itself, so 1 is below the minimum of 2. The explicit size is
    // needed because the literal holds a zero byte.
    QTest::newRow("bogus segment length")
        << overwritten(jpeg, dqt + 2, QByteArray("\0\1", 2)) << "Bogus marker length";
    // The first component's table selectors sit after the length, count and id.
    QTest::newRow("undefined Huffman table")
        << overwritten(jpeg, scanHeader(jpeg) + 6, "\x33") << "Huffman table";

    QTest::newRow("huge") << withSize(jpeg, 60000, 60000) << "60000 x 60000 pixels is too large";
    QTest::newRow("one row over the limit")
        << withSize(jpeg, 8192, 8193) << "8192 x 8193 pixels is too large";
    // At the limit the size check passes and decoding fails on the missing scan data instead.
    QTest::newRow("at the limit") << withSize(jpeg, 8192, 8192) << "Corrupt JPEG data";
    QTest::newRow("zero height") << withSize(jpeg, 64, 0) << "Empty JPEG image";
}

void tst_JPEGImage::shouldRefuseBadFileWithReason()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QString, reason);
    try {
        TJPEGImage::decode(jpeg);
        QFAIL("decode accepted the data");
    } catch (const EGraphicError &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.startsWith("JPEG error: ") && message.contains(reason),
                 qPrintable(message));
    }
}

void tst_JPEGImage::shouldRoundTripStoredFormat()
{
    const QByteArray jpeg = baseline();
    TJPEGImage image;
    image.readData(stored(jpeg));
    QCOMPARE(image.jpegData(), jpeg);
    // The original bytes come back, so storing doesn't encode again and lose quality.
    QCOMPARE(image.writeData(), stored(jpeg));
    QCOMPARE(image.image(), TJPEGImage::decode(jpeg));

    TJPEGImage copy;
    copy.readData(image.writeData());
    QCOMPARE(copy.image(), image.image());
}

void tst_JPEGImage::shouldKeepImageWhenReadDataFails_data()
{
    QTest::addColumn<QByteArray>("data");
    // Differs from baseline() in size, so a read that wrongly replaced the image would show.
    const QByteArray other = encode(QImage(8, 8, QImage::Format_RGB32));
    QTest::newRow("no count") << QByteArray("\x05\0\0", 3);
    // The bytes present make a complete file, so only the count check can refuse them.
    QTest::newRow("count one beyond data") << withCount(other, qint32(other.size()) + 1);
    QTest::newRow("negative count") << withCount(other, -1);
    QTest::newRow("zero count") << withCount(other, 0);
    // The count matches the shortened data, so this row passes the length check and fails in
    // decoding.
    QTest::newRow("truncated JPEG") << stored(other.chopped(10));
}

void tst_JPEGImage::shouldKeepImageWhenReadDataFails()
{
    QFETCH(QByteArray, data);
    TJPEGImage image;
    image.loadFromFile(baseline());
    const QImage before = image.image();

    QVERIFY_THROWS_EXCEPTION(EGraphicError, image.readData(data));
    QCOMPARE(image.image(), before);
    QCOMPARE(image.jpegData(), baseline());
}

void tst_JPEGImage::shouldDrawUnscaledAndScaled()
{
    TJPEGImage image;
    image.loadFromFile(baseline());
    QImage canvas(220, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        image.draw(painter, QRect(10, 20, 64, 32));
        image.draw(painter, QRect(80, 0, 128, 64));
    }
    // The unscaled copy covers x 10 to 73 and y 20 to 51, so these four points lie just outside
    // and just inside two opposite corners.
    CHECK_COLOUR(canvas, QPoint(9, 19), Qt::white);
    CHECK_COLOUR(canvas, QPoint(10, 20), LeftColour);
    CHECK_COLOUR(canvas, QPoint(73, 51), RightColour);
    CHECK_COLOUR(canvas, QPoint(74, 52), Qt::white);
    // Scaled twice over, the halves meet at x = 80 + 64.
    CHECK_COLOUR(canvas, QPoint(80 + 50, 60), LeftColour);
    CHECK_COLOUR(canvas, QPoint(80 + 78, 60), RightColour);
    CHECK_COLOUR(canvas, QPoint(80 + 127, 63), RightColour);
    CHECK_COLOUR(canvas, QPoint(120, 70), Qt::white);
}

void tst_JPEGImage::shouldCloneImageAndData()
{
    TJPEGImage image;
    image.loadFromFile(baseline());
    image.setTransparent(true);
    const std::unique_ptr<TGraphic> copy = image.clone();
    QCOMPARE(copy->className(), QByteArray("TJPEGImage"));
    QVERIFY(copy->transparent());
    QCOMPARE(copy->writeData(), image.writeData());
    QCOMPARE(static_cast<const TJPEGImage &>(*copy).image(), image.image());

    // Loading another picture into the source must leave the clone with its own data.
    image.loadFromFile(grayscale());
    QCOMPARE(copy->writeData(), stored(baseline()));
}

OFFSCREEN_TEST_MAIN(tst_JPEGImage)
#include "tst_jpegimage.moc"
