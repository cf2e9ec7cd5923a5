// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"
#include "FormEmbed.h"
#include "FormError.h"
#include "FormReader.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TPicture.h"
#include "TestMain.h"
#include "board/TBoardImage.h"

#include <QFile>
#include <QTest>

#include <tuple>

using namespace SetupCtrls;

namespace {

// Only the start and end markers of a JPEG, with no image between them. The cases that use it
// compare form text or expect a refusal, so nothing has to decode it.
const QByteArray Jpeg("\xFF\xD8\xFF\xD9", 4);
// The hex digits expected in a rewritten form. toHex() gives lower case, so toUpper() is needed
// for a byte-for-byte match with what embed writes.
const QByteArray Data = FormEmbed::pictureData(Jpeg).toHex().toUpper();

const QByteArray Form = "object F: TForm\n"
                        "  object BoardImage1: TBoardImage\n"
                        "    Left = 0\n"
                        "  end\n"
                        "end\n";

// Reads the photograph from the path in the SETUP_PHOTO macro. A file that cannot be opened gives
// an empty array, so the caller checks for that before embedding anything.
QByteArray photo()
{
    QFile file(QStringLiteral(SETUP_PHOTO));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_FormPicture : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first case. The round trip needs it, because the reader
    // has to create a TBoardImage from the class name in the form text.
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
        QVERIFY(!jpeg.isEmpty());
        // The object is embedded under "BoardImage1" and extracted under "boardimage1", so the
        // round trip also shows that object names match whatever their case.
        const QByteArray form = FormEmbed::embed(Form, "BoardImage1", jpeg, property);
        QCOMPARE(FormEmbed::extract(form, "boardimage1", property), jpeg);

        TForm root;
        FormReader::read(&root, form);
        const auto *image = root.findChild<TBoardImage *>();
        QVERIFY(image);
        // The two properties are checked differently: the high-resolution one must still hold the
        // very bytes embedded, while the ordinary one must have been decoded into a picture 600
        // pixels wide.
        if (property == "PictureHiRes")
            QCOMPARE(FormEmbed::jpegOf(image->PictureHiRes()), jpeg);
        else
            QCOMPARE(image->Picture()->width(), 600);
    }

    void shouldKeepThePhotographAfterTheControlsOnIt_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray block = "    Picture.Data = {\n      " + Data + " }\n";
        const QByteArray head = "object F: TForm\n  object B: TBoardImage\n    Left = 0\n";
        const QByteArray marker = "    object M: TBoardHighlight\n      Left = 4\n    end\n";
        const QByteArray tail = "  end\nend\n";
        // Each row holds a name, the form before embedding and the exact form expected after it.
        // The pieces above are joined in a different order so that only the place of the picture
        // block changes.
        const QList<std::tuple<const char *, QByteArray, QByteArray>> rows = {
            {"new, after the markers", head + marker + tail, head + marker + block + tail},
            {"moved from before the markers", head + "    Picture.Data = { 00 }\n" + marker + tail,
             head + marker + block + tail},
            {"replaced where it is after the markers",
             head + marker + "    Picture.Data = { 00 }\n    Stretch = True\n" + tail,
             head + marker + block + "    Stretch = True\n" + tail},
            {"without markers, after the properties", head + tail, head + block + tail},
            // Lines that only look like structure, and the bytes around them, stay as they are.
            {"moved past a list of many lines",
             head +
                 "    Picture.Data = {\n      00\n      01 }\n    Lines.Strings = (\n"
                 "      'end'\n      'object X: Y')   \n\n" +
                 marker + tail,
             head + "    Lines.Strings = (\n      'end'\n      'object X: Y')   \n\n" + marker +
                 block + tail},
        };
        // Each row runs twice, once with LF and once with CR LF. replace() changes its array in
        // place, so it works on copies and leaves the LF row as it was.
        for (const auto &[name, form, expected] : rows) {
            QTest::newRow(name) << form << expected;
            QByteArray crlfForm = form;
            QByteArray crlfExpected = expected;
            QTest::addRow("%s, CR LF", name)
                << crlfForm.replace("\n", "\r\n") << crlfExpected.replace("\n", "\r\n");
        }
        const QByteArray crlfBlock = "    Picture.Data = {\r\n      " + Data + " }\r\n";
        // A single CR LF line in the object is enough for the new block to be written with CR LF,
        // although the marker just before it ends in LF.
        QTest::newRow("one line of CR LF among LF ones, each line's ending kept")
            << head + "    Hint = 'x'\r\n" + marker + tail
            << head + "    Hint = 'x'\r\n" + marker + crlfBlock + tail;
        // The block takes the tabs of the object's properties, with two spaces more for the data
        // line. The last "end" has no line break, and none may be added.
        QTest::newRow("indented with tabs")
            << QByteArray("object F: TForm\n\tobject B: TBoardImage\n\t\tPicture.Data = { 00 }\n"
                          "\t\tobject M: TBoardHighlight\n\t\tend\n\tend\nend")
            << QByteArray(
                   "object F: TForm\n\tobject B: TBoardImage\n\t\tobject M: TBoardHighlight\n"
                   "\t\tend\n\t\tPicture.Data = {\n\t\t  " +
                   Data + " }\n\tend\nend");
    }
    void shouldKeepThePhotographAfterTheControlsOnIt()
    {
        QFETCH(QByteArray, form);
        QFETCH(QByteArray, expected);
        QCOMPARE(FormEmbed::embed(form, "B", Jpeg), expected);
    }

    void shouldTellTheClassAndLineOfAnObject()
    {
        // Lines count from 1: the object opens on the second line of Form. The lower-case name
        // must still find it.
        const FormEmbed::Object object = FormEmbed::find(Form, "boardimage1");
        QCOMPARE(object.className, QByteArray("TBoardImage"));
        QCOMPARE(object.line, 2);
    }

    void shouldRefuseWhatHoldsNoPicture_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such component") << Form << QByteArray("BoardImage2") << 0
                                           << QStringLiteral("no object named BoardImage2");
        QTest::newRow("no picture yet") << Form << QByteArray("BoardImage1") << 0
                                        << QStringLiteral("object BoardImage1 has no picture data");
        // Embedding four bytes writes the count 04000000, lowest byte first. Changing it to
        // 05000000 claims one byte more than follows; FFD8 in the pattern ties the replacement to
        // the count directly before the image.
        QByteArray shortCount = FormEmbed::embed(Form, "BoardImage1", Jpeg);
        shortCount.replace("04000000FFD8", "05000000FFD8");
        QTest::newRow("wrong byte count")
            << shortCount << QByteArray("BoardImage1") << 0
            << QStringLiteral("the picture data's byte count does not match its length");
        QTest::newRow("another graphic class")
            << QByteArray("object F: TForm\n  object B: TBoardImage\n"
                          "    Picture.Data = { 0454426D70 00000000 }\n  end\nend\n")
            << QByteArray("B") << 0 << QStringLiteral("the picture data holds no JPEG image");
        // With no closing brace the reported line is 3, where the block opens, and not the end of
        // the text where the search gives up.
        QTest::newRow("block never closes")
            << QByteArray("object F: TForm\n  object B: TBoardImage\n"
                          "    Picture.Data = {\n      0A\n  end\nend\n")
            << QByteArray("B") << 3 << QStringLiteral("unterminated binary data");
        QTest::newRow("unmatched end")
            << Form + "end\n"
            << QByteArray("B") << 6 << QStringLiteral("unexpected text after the end of the form");
    }
    void shouldRefuseWhatHoldsNoPicture()
    {
        QFETCH(QByteArray, form);
        QFETCH(QByteArray, object);
        QFETCH(int, line);
        QFETCH(QString, message);
        try {
            FormEmbed::extract(form, object);
            QFAIL("a picture was extracted");
        } catch (const FormError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.line(), line);
        }
    }
};

OFFSCREEN_TEST_MAIN(tst_FormPicture)
#include "tst_formpicture.moc"
