// SPDX-License-Identifier: MIT
#include "FrameJpeg.h"
#include "JpegFrame.h"

#include <QTest>

using namespace SetupCtrls;

namespace {

// Puts the segment straight after the two-byte start marker, so it is read before the frame
// header. The bytes go in as given: a marker and a length have to be part of them.
QByteArray withSegment(const QByteArray &jpeg, const QByteArray &segment)
{
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Adds bytes to the end of the scan by taking off the two-byte end marker and putting it back
// after them. The JPEG passed in must therefore have its end marker.
QByteArray withScanData(const QByteArray &jpeg, const QByteArray &data)
{
    return jpeg.chopped(2) + data + QByteArray::fromHex("FFD9");
}

} // namespace

// What the decoder refuses of a JPEG file by its markers alone, with Qt Core alone: the build
// and the picture tool ask it, and so does the decoder before it starts.
class tst_JpegFrame : public QObject
{
    Q_OBJECT

private slots:
    void shouldFindWhatTheFrameAndMarkersShow_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        // An empty problem means that the file is accepted.
        QTest::addColumn<QString>("problem");
        const QByteArray colour = frameJpeg(600, 220, 3);
        QTest::newRow("colour") << colour << QString();
        QTest::newRow("grey") << frameJpeg(600, 220, 1) << QString();
        QTest::newRow("at the size limit") << frameJpeg(8192, 8192, 3) << QString();
        // FF00 is a stuffed data byte, FFD0 a restart marker, and FFFFD1 a restart marker with a
        // fill byte before it. None of them ends the scan.
        QTest::newRow("stuffed bytes, restarts and fill in the scan")
            << withScanData(colour, QByteArray::fromHex("FF0012FFD034FFFFD1")) << QString();
        // The table's length of 4 covers itself and the bytes 00 FF. The last of these stands
        // right before the next marker, so the table has to be skipped by its length, not by
        // looking for 0xFF.
        QTest::newRow("a second scan after a table")
            << withScanData(colour, QByteArray::fromHex("FFC4000400FFFFDA000801010000003F0055"))
            << QString();
        // The payload looks like two end markers, but the length of 6 covers it.
        QTest::newRow("an application segment holding 0xFF")
            << withSegment(colour, QByteArray::fromHex("FFE10006FFD9FFD9")) << QString();
        QTest::newRow("anything after the end") << colour + "garbage\xFF\xD8" << QString();

        QTest::newRow("empty") << QByteArray() << QStringLiteral("no data");
        QTest::newRow("one byte") << QByteArray("\xFF", 1)
                                  << QStringLiteral("Premature end of JPEG file");
        QTest::newRow("text") << QByteArray("GIF89a")
                              << QStringLiteral("Not a JPEG file: starts with 0x47 0x49");
        QTest::newRow("CMYK") << frameJpeg(600, 220, 4)
                              << QStringLiteral("CMYK images are not supported");
        QTest::newRow("two components")
            << frameJpeg(600, 220, 2)
            << QStringLiteral("unsupported colour space with 2 components");
        // 8192 is still accepted for both sides, as the size limit row shows, so a single extra
        // row is refused.
        QTest::newRow("one row over the limit")
            << frameJpeg(8192, 8193, 3)
            << QStringLiteral("image of 8192 x 8193 pixels is too large");
        QTest::newRow("no height")
            << frameJpeg(600, 0, 3) << QStringLiteral("Empty JPEG image (DNL not supported)");
        QTest::newRow("no end") << frameJpeg(600, 220, 3, false)
                                << QStringLiteral("Premature end of JPEG file");
        QTest::newRow("cut in the frame header")
            << colour.left(10) << QStringLiteral("Premature end of JPEG file");
        // 2 bytes of start marker, 2 of frame marker and 17 of frame segment, then the 0xFF that
        // begins the next marker.
        QTest::newRow("cut after a marker's first byte")
            << colour.left(4 + 17 + 1) << QStringLiteral("Premature end of JPEG file");
        // A segment's length includes its own two bytes, so 1 is impossible.
        QTest::newRow("segment length below its own")
            << withSegment(colour, QByteArray::fromHex("FFE10001"))
            << QStringLiteral("Bogus marker length");
        // Three components need a length of 8 + 3 * 3 = 17. Raising it to 18 and adding a byte at
        // offset 21, the end of the segment, keeps the next marker where the length says, so only
        // the mismatch with the components is left to find.
        QByteArray longFrame = colour;
        longFrame[5] = char(longFrame[5] + 1);
        longFrame.insert(21, '\0');
        QTest::newRow("frame longer than its components")
            << longFrame << QStringLiteral("Bogus marker length");
        QTest::newRow("scan before frame")
            << QByteArray::fromHex("FFD8FFDA0008010100003F00FFD9")
            << QStringLiteral("Invalid JPEG file structure: SOS before SOF");
        QTest::newRow("end before any scan") << QByteArray::fromHex("FFD8FFD9")
                                             << QStringLiteral("JPEG datastream contains no image");
        // The message gives the number of stray bytes and the marker after them, here the frame's.
        QTest::newRow("bytes between segments")
            << withSegment(colour, "xy")
            << QStringLiteral("Corrupt JPEG data: 2 extraneous bytes before marker 0xc0");
    }
    void shouldFindWhatTheFrameAndMarkersShow()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QString, problem);
        QCOMPARE(JpegFrame::problem(jpeg), problem);
        // Ties the two functions together: a size is given exactly when no problem is found.
        QCOMPARE(JpegFrame::size(jpeg).isEmpty(), !problem.isEmpty());
    }

    void shouldTellTheSizeItsFrameGives()
    {
        QCOMPARE(JpegFrame::size(frameJpeg(600, 220, 3)), QSize(600, 220));
    }
};

QTEST_GUILESS_MAIN(tst_JpegFrame)
#include "tst_jpegframe.moc"
