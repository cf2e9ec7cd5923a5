// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"
#include "FormEmbed.h"
#include "FormReader.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TPicture.h"
#include "TestMain.h"
#include "board/TBoardImage.h"

#include <QFile>
#include <QTest>

#include <stdexcept>

namespace {

// Checks that a JPEG put into a text form by FormEmbed comes back unchanged, that FormReader
// builds a board image from the same text, and that extract refuses four kinds of form with an
// exact message. The embedding slots start from this small form, which has one picture object and
// no picture data. Each test slot is paired with a _data slot, whose rows Qt Test feeds to it one
// at a time through QFETCH.
const QByteArray Form = "object F: TForm\n"
                        "  object BoardImage1: TBoardImage\n"
                        "    Left = 0\n"
                        "  end\n"
                        "end\n";

QByteArray photo()
{
    // A file that cannot be opened gives an empty array rather than an error, so the caller checks
    // the bytes with isJpeg before it embeds them.
    QFile file(QStringLiteral(SETUP_PHOTO));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_FormPicture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the classes are registered by the time a
    // form naming TBoardImage is read.
    void initTestCase() { SetupCtrls::registerClasses(); }

    void shouldGiveBackTheEmbeddedJpegAndTheReaderTakesIt_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("photograph") << QByteArray("Picture.Data");
        QTest::newRow("at twice the resolution") << QByteArray("PictureHiRes");
    }
    void shouldGiveBackTheEmbeddedJpegAndTheReaderTakesIt()
    {
        QFETCH(QByteArray, property);
        const QByteArray jpeg = photo();
        QVERIFY(FormEmbed::isJpeg(jpeg));
        const QByteArray form = FormEmbed::embed(Form, "BoardImage1", jpeg, property);
        // The object was embedded as BoardImage1 and is looked up here in lower case, so this also
        // holds extract to ignoring case in object names.
        QCOMPARE(FormEmbed::extract(form, "boardimage1", property), jpeg);

        TForm root;
        FormReader::read(&root, form);
        const auto *image = root.findChild<TBoardImage *>();
        QVERIFY(image);
        // The high-resolution property can be compared byte for byte through jpegOf; for Picture
        // the decoded width of 600 pixels stands as proof that the image arrived.
        if (property == "PictureHiRes")
            QCOMPARE(FormEmbed::jpegOf(image->PictureHiRes()), jpeg);
        else
            QCOMPARE(image->Picture()->width(), 600);
    }

    void shouldRefuseWhatHoldsNoPicture_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such component")
            << Form << QByteArray("BoardImage2") << QStringLiteral("no object named BoardImage2");
        QTest::newRow("no picture yet") << Form << QByteArray("BoardImage1")
                                        << QStringLiteral("object BoardImage1 has no picture data");
        // Four bytes are embedded, so the data starts with the count 04000000, low byte first.
        // Raising it to 05000000 promises one byte more than follows. The replacement depends on
        // embed writing the count directly before the data in upper-case hex.
        QByteArray shortCount = FormEmbed::embed(Form, "BoardImage1", "\xFF\xD8\xFF\xD9");
        shortCount.replace("04000000FFD8", "05000000FFD8");
        QTest::newRow("wrong byte count")
            << shortCount << QByteArray("BoardImage1")
            << QStringLiteral("the picture data's byte count does not match its length");
        QTest::newRow("another graphic class")
            << QByteArray("object F: TForm\n  object B: TBoardImage\n"
                          "    Picture.Data = { 0454426D70 00000000 }\n  end\nend\n")
            << QByteArray("B") << QStringLiteral("the picture data holds no JPEG image");
    }
    void shouldRefuseWhatHoldsNoPicture()
    {
        QFETCH(QByteArray, form);
        QFETCH(QByteArray, object);
        QFETCH(QString, message);
        try {
            FormEmbed::extract(form, object);
            QFAIL("a picture was extracted");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }
};

OFFSCREEN_TEST_MAIN(tst_FormPicture)
#include "tst_formpicture.moc"
