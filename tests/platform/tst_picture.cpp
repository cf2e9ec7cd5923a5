// SPDX-License-Identifier: MIT
#include "TJPEGImage.h"
#include "TPicture.h"
#include "TestMain.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace SetupCtrls;

namespace {

// Builds the fixture in memory in a size the caller chooses, so a test can compare that size with
// what the picture later reports. An encoder failure stops the whole run through qFatal, since no
// test could tell anything without its JPEG.
QByteArray jpegFile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(image))
        qFatal("cannot encode the JPEG fixture: %s", qPrintable(writer.errorString()));
    return bytes;
}

// Puts the count before the bytes as four bytes, lowest first, whatever the byte order of the
// host: 300 becomes 2C 01 00 00.
QByteArray withCount(const QByteArray &bytes, qint32 count)
{
    // The bytes may start out uninitialized because qToLittleEndian writes all four.
    QByteArray prefix(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(count, prefix.data());
    return prefix + bytes;
}

// The stored form is a length byte, the class name, the four-byte count and then the JPEG. \x0a is
// 10, the number of letters in TJPEGImage, and must change with the name.
QByteArray storedJpeg(const QByteArray &jpeg)
{
    return QByteArray("\x0aTJPEGImage") + withCount(jpeg, qint32(jpeg.size()));
}

// Stands in for a graphic class registered by other code; "bad" is data it cannot read.
class FakeGraphic : public TGraphic
{
public:
    QByteArray className() const override { return QByteArrayLiteral("TFakeGraphic"); }
    // The width is the number of bytes held, so a test can see from the width alone that the data
    // arrived: "abc" gives 3.
    int width() const override { return int(m_data.size()); }
    int height() const override { return 1; }
    void draw(QPainter &, const QRect &) const override {}
    void readData(const QByteArray &data) override
    {
        // Throws before m_data is touched, so a refusal leaves the earlier bytes as they were.
        if (data == "bad")
            throw EGraphicError("fake graphic refuses its data");
        m_data = data;
    }
    QByteArray writeData() const override { return m_data; }
    std::unique_ptr<TGraphic> clone() const override
    {
        return std::make_unique<FakeGraphic>(*this);
    }

private:
    QByteArray m_data;
};

} // namespace

// Each test feeds bytes to a fresh TPicture and then looks at it from three sides: the graphic it
// holds, the bytes it gives back and the number of changed signals. Spies are created just before
// the step under test, or their count is taken up to there, so that signals from the preparation
// do not blur the result.
class tst_Picture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldRoundTripStoredJpeg();
    void shouldKeepJpegWhereRawDataLies();
    void shouldRoundTripRegisteredGraphicClass();
    void shouldRefuseBadDataAndKeepGraphic_data();
    void shouldRefuseBadDataAndKeepGraphic();
    void shouldClearOnEmptyData();
    void shouldAnnounceNewGraphic();
    void shouldCopyOrClearOnAssign();
};

void tst_Picture::initTestCase()
{
    // Qt Test runs this before the test functions, so the name is known to the round trip and to
    // the row in which the registered class refuses its data.
    TPicture::registerGraphicClass("TFakeGraphic", [] { return std::make_unique<FakeGraphic>(); });
}

void tst_Picture::shouldRoundTripStoredJpeg()
{
    TPicture picture;
    QCOMPARE(picture.width(), 0);
    QCOMPARE(picture.height(), 0);
    QVERIFY(picture.data().isEmpty());

    QSignalSpy spy(&picture, &TPicture::changed);
    const QByteArray data = storedJpeg(jpegFile(24, 16));
    picture.setData(data);
    QCOMPARE(spy.count(), 1);
    QVERIFY(dynamic_cast<TJPEGImage *>(picture.graphic()));
    QCOMPARE(picture.width(), 24);
    QCOMPARE(picture.height(), 16);
    QCOMPARE(picture.data(), data);
    // Reading through the property system must give the same bytes as the getter, as code that
    // knows the picture only by its property names would see them.
    QCOMPARE(picture.property("Data").toByteArray(), data);
}

void tst_Picture::shouldKeepJpegWhereRawDataLies()
{
    const QByteArray buffer = storedJpeg(jpegFile(24, 16));
    // Compares addresses, not contents: it tells whether a part points into the buffer itself or
    // to a copy elsewhere.
    const auto inBuffer = [&](const QByteArray &part) {
        return part.constData() >= buffer.constData() &&
               part.constData() < buffer.constData() + buffer.size();
    };
    TPicture raw;
    // fromRawData neither copies nor owns the bytes, so the buffer has to outlive the picture. It
    // does, being declared first and destroyed last.
    raw.setData(QByteArray::fromRawData(buffer.constData(), buffer.size()));
    const auto *kept = dynamic_cast<const TJPEGImage *>(raw.graphic());
    QVERIFY(kept);
    QVERIFY(inBuffer(kept->jpegData()));
    QCOMPARE(raw.data(), buffer);

    // Data that owns its bytes may go away: the picture keeps a copy.
    TPicture owned;
    owned.setData(buffer);
    QVERIFY(!inBuffer(dynamic_cast<const TJPEGImage *>(owned.graphic())->jpegData()));
    QCOMPARE(owned.data(), buffer);
}

void tst_Picture::shouldRoundTripRegisteredGraphicClass()
{
    TPicture picture;
    // \x0c is 12, the length of TFakeGraphic. No count follows the name here, unlike in the JPEG
    // form: the remaining "abc" is the graphic's data, hence the width of 3 below.
    const QByteArray data("\x0cTFakeGraphicabc");
    picture.setData(data);
    QCOMPARE(picture.graphic()->className(), QByteArray("TFakeGraphic"));
    QCOMPARE(picture.width(), 3);
    QCOMPARE(picture.data(), data);
}

void tst_Picture::shouldRefuseBadDataAndKeepGraphic_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");

    const QByteArray jpeg = jpegFile(8, 8);
    // The length byte 8 matches the name, so the row can be refused for the unknown name only, not
    // for its form.
    QTest::newRow("unknown class")
        << QByteArray("\x08TBitmapXabc") << "Unknown graphic class 'TBitmapX'";
    // The explicit length of 1 is needed because the text begins with a NUL. Without it the array
    // would come out empty, and the row would start with the count instead of a name of length 0.
    QTest::newRow("empty class name")
        << QByteArray("\0", 1) + withCount(jpeg, qint32(jpeg.size())) << "Unknown graphic class ''";
    // The length byte promises 11 letters, but ten follow.
    QTest::newRow("name cut short") << QByteArray("\x0bTJPEGImage") << "too short";
    QTest::newRow("length byte only") << QByteArray("\x0a") << "too short";
    QTest::newRow("no graphic data") << QByteArray("\x0aTJPEGImage") << "JPEG error";
    // The count is written first and a byte removed afterwards, so it claims one byte more than
    // there is.
    QTest::newRow("count beyond data") << storedJpeg(jpeg).chopped(1) << "JPEG error";
    // Here the JPEG is shortened before it is counted. The count agrees with the data, and only
    // decoding can find the ten missing bytes.
    QTest::newRow("truncated JPEG") << storedJpeg(jpeg.chopped(10)) << "Premature end";
    QTest::newRow("registered class refuses")
        << QByteArray("\x0cTFakeGraphicbad") << "fake graphic refuses";
}

void tst_Picture::shouldRefuseBadDataAndKeepGraphic()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    TPicture picture;
    const QByteArray good = storedJpeg(jpegFile(24, 16));
    picture.setData(good);
    // Kept to compare addresses at the end: the very same object must still be there, not an equal
    // one built anew.
    const TGraphic *graphic = picture.graphic();
    QSignalSpy spy(&picture, &TPicture::changed);

    try {
        picture.setData(data);
        QFAIL("setData accepted the data");
    } catch (const EGraphicError &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
    QCOMPARE(spy.count(), 0);
    QCOMPARE(picture.graphic(), graphic);
    QCOMPARE(picture.data(), good);
}

void tst_Picture::shouldClearOnEmptyData()
{
    TPicture picture;
    picture.setData(storedJpeg(jpegFile(24, 16)));
    QSignalSpy spy(&picture, &TPicture::changed);

    picture.setData({});
    QCOMPARE(spy.count(), 1);
    QVERIFY(!picture.graphic());
    QCOMPARE(picture.width(), 0);
    QCOMPARE(picture.height(), 0);
    QVERIFY(picture.data().isEmpty());

    // Clearing a picture that is already empty changes nothing, so the count stays at 1.
    picture.setData({});
    QCOMPARE(spy.count(), 1);
}

void tst_Picture::shouldAnnounceNewGraphic()
{
    TPicture picture;
    QSignalSpy spy(&picture, &TPicture::changed);
    auto image = std::make_unique<TJPEGImage>();
    // The argument is the contents of a file, not its path. The image is filled before it is
    // handed over, so the picture has its size by the time it announces the change.
    image->loadFromFile(jpegFile(5, 7));
    picture.setGraphic(std::move(image));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(picture.width(), 5);
    QCOMPARE(picture.height(), 7);
}

void tst_Picture::shouldCopyOrClearOnAssign()
{
    TPicture source;
    source.setData(storedJpeg(jpegFile(24, 16)));
    TPicture target;
    QSignalSpy spy(&target, &TPicture::changed);

    target.assign(&source);
    QCOMPARE(spy.count(), 1);
    // Two pictures must not share one graphic, so the addresses have to differ while the data
    // below are equal.
    QVERIFY(target.graphic() && target.graphic() != source.graphic());
    QCOMPARE(target.data(), source.data());

    // The copy must outlive changes to the original.
    source.setData({});
    QCOMPARE(target.width(), 24);

    // The source is empty by now, so assigning it clears the target and is announced.
    target.assign(&source);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!target.graphic());

    // A null source also means clear, but the target is empty already and stays silent.
    target.assign(nullptr);
    QCOMPARE(spy.count(), 2);
}

OFFSCREEN_TEST_MAIN(tst_Picture)
#include "tst_picture.moc"
