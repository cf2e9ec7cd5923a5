// SPDX-License-Identifier: MIT
#include "../formtree/FrameJpeg.h"
#include "FormChecker.h"
#include "FormReader.h"
#include "FormSchema.h"
#include "FormTextParser.h"
#include "HostTypes.h"
#include "PictureData.h"
#include "SetupCtrls.h"
#include "TestMain.h"
#include "support/TSetupMainForm.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTest>
#include <QtEndian>

using namespace SetupCtrls;

// A program's main window as the kit's schema takes a class it does not know, with handlers of
// its own.
class TCardForm : public TSetupMainForm
{
    Q_OBJECT

public slots:
    // The second parameter makes this handler unfit for OnClick, which passes the sender alone.
    void CardKey(QObject *, QChar &) {}
    // Two slots of one name: the first would suit OnClick, but a description gives only the name.
    // Changes to these slots must be repeated in cardFormTypes().
    void CardTwice(QObject *) {}
    void CardTwice(QObject *, int) {}
};

namespace {

QByteArray form(const QByteArray &body)
{
    return "object CardForm: TCardForm\n"
           "  Caption = 'Card'\n"
           "  object BoardImage1: TBoardImage\n" +
           body +
           "\n  end\n"
           "  object Marker1: TBoardHighlight\n"
           "  end\n"
           "end\n";
}

// Writes all digits on a single line, however many there are, so the property takes two lines of
// the description.
QByteArray pictureText(const QByteArray &data)
{
    return "    Picture.Data = {\n      " + data.toHex().toUpper() + " }";
}

// A small but complete JPEG that a decoder accepts; rows for broken pictures damage a copy of it.
QByteArray photo()
{
    QImage image(60, 22, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return jpeg;
}

// The methods of TCardForm as moc tells them in the metatypes of the program's target.
HostTypes::Classes cardFormTypes()
{
    // Written by hand and passed to the checker only, while the reader sees the real class. It
    // therefore has to list the same slots and the same base as TCardForm, or the two could
    // disagree.
    return {{"TCardForm",
             {"TSetupMainForm",
              {{"CardKey", {"QObject*", "QChar&"}},
               {"CardTwice", {"QObject*"}},
               {"CardTwice", {"QObject*", "int"}}}}}};
}

} // namespace

// The kit's classes: what setup-form-compile finds in a description at build time is what the
// reader stops the program with, on the same line and in the same words.
class tst_FormCheck : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots and prepares both sides: the registered classes for the
    // reader and the schema for the checker.
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        QFile file(QStringLiteral(SETUP_SCHEMA));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_schema = FormSchema::read(file.readAll());
    }

    // Each row holds a description with one fault, the line it is on and the full message. Where a
    // known name is close enough, the message also suggests it, which the pairs of misspelled and
    // unknown words show.
    void shouldFindAtBuildTimeWhatTheReaderRefuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const auto row = [](const char *name, const QByteArray &body, int line,
                            const char *message) {
            QTest::newRow(name) << form(body) << line << QString::fromUtf8(message);
        };
        row("misspelled property", "    Strech = True", 4,
            "unknown property 'Strech' of class TBoardImage (did you mean 'Stretch'?)");
        row("value of the wrong kind", "    Stretch = 'yes'", 4,
            "invalid value for property 'Stretch'");
        // No known value is close to alMiddle, so no suggestion follows, unlike for alClent in the
        // next row.
        row("unknown enumeration value", "    Align = alMiddle", 4,
            "unknown value 'alMiddle' for property 'Align'");
        row("misspelled enumeration value", "    Align = alClent", 4,
            "unknown value 'alClent' for property 'Align' (did you mean 'alClient'?)");
        // The message names only the word at fault, not the whole set; akLeft is valid.
        row("unknown set word", "    Anchors = [akLeft, akMiddle]", 4,
            "unknown value 'akMiddle' for property 'Anchors'");
        QTest::newRow("unknown colour")
            << QByteArray("object CardForm: TCardForm\n  Font.Color = clPurplish\nend\n") << 2
            << QStringLiteral("invalid value for property 'Font.Color'");
        QTest::newRow("misspelled colour")
            << QByteArray("object CardForm: TCardForm\n  Font.Color = clBtnFce\nend\n") << 2
            << QStringLiteral(
                   "invalid value for property 'Font.Color' (did you mean 'clBtnFace'?)");
        // The description has no Marker2. The line reported is that of the property, although a
        // reference may name an object that comes later, as Marker1 does.
        row("unresolved reference", "    First = Marker2", 4,
            "unresolved reference 'Marker2' in property 'First'");
        // The object exists but has another class than the property asks for.
        row("reference of the wrong class", "    First = BoardImage1", 4,
            "reference 'BoardImage1' in property 'First' is not a TBoardHighlight");
        row("unknown class", "    object Spot: TSpot\n    end", 4, "unknown class 'TSpot'");
        row("misspelled class", "    object Spot: TBoardHighlite\n    end", 4,
            "unknown class 'TBoardHighlite' (did you mean 'TBoardHighlight'?)");
        row("wrong picture byte count",
            "    Left = 2\n    Picture.Data = {\n      0A544A504547496D616765 05000000 FFD8FFD9 }",
            5,
            "cannot set property 'Picture.Data': JPEG error: stored byte count 5 does not match "
            "the 4 bytes present");
        // 04 is the length of the class name and 54426D70 its letters, TBmp.
        row("unknown graphic class", "    Picture.Data = { 0454426D70 00000000 }", 4,
            "cannot set property 'Picture.Data': Unknown graphic class 'TBmp'");
        // The class name and the count are right here; only the content is wrong. 0x47 and 0x49
        // are the letters G and I.
        row("picture data that is no JPEG", pictureText(PictureData::ofJpeg("GIF89a;")), 4,
            "cannot set property 'Picture.Data': JPEG error: Not a JPEG file: starts with 0x47 "
            "0x49");
        row("CMYK picture", pictureText(PictureData::ofJpeg(frameJpeg(60, 22, 4))), 4,
            "cannot set property 'Picture.Data': JPEG error: CMYK images are not supported");
        // The two bytes are cut off before the count is written, so the count matches and the
        // fault only shows in the JPEG itself.
        row("picture without its end", pictureText(PictureData::ofJpeg(photo().chopped(2))), 4,
            "cannot set property 'Picture.Data': JPEG error: Premature end of JPEG file");
        // 65000 x 65000 is 4,225,000,000 pixels, more than a signed 32-bit number can hold.
        row("picture above the size limit",
            pictureText(PictureData::ofJpeg(frameJpeg(65000, 65000, 3))), 4,
            "cannot set property 'Picture.Data': JPEG error: image of 65000 x 65000 pixels is "
            "too large");
        const QByteArray jpeg = photo();
        QByteArray shortCount = PictureData::ofJpeg(jpeg);
        // The count starts at offset 11, after the length byte and the ten letters of TJPEGImage.
        // All of the file is present, but the count leaves out its last two bytes, and this is
        // reported as a missing end and not as a count that does not match.
        qToLittleEndian<qint32>(qint32(jpeg.size() - 2), shortCount.data() + 11);
        row("byte count short of the file", pictureText(shortCount), 4,
            "cannot set property 'Picture.Data': JPEG error: Premature end of JPEG file");
        // Marker1 exists, so the reference itself is not what the message is about.
        row("read-only property", "    Constraints = Marker1", 4,
            "property 'Constraints' is read-only");
        row("duplicate name", "    object Marker1: TBoardHighlight\n    end", 7,
            "duplicate name 'Marker1'");
        // The suggestion comes from TSetupMainForm, so the base class has to be searched as well
        // as the form's own slots.
        row("misspelled handler of the host's base", "    OnClick = FormActivte", 4,
            "unknown event handler 'FormActivte' (did you mean 'FormActivate'?)");
        row("handler of the host with other parameters", "    OnClick = CardKey", 4,
            "handler 'CardKey' has the wrong parameters (expected QObject*)");
        // One of the two overloads has the right parameters, yet the name alone is refused.
        row("overloaded handler of the host", "    OnClick = CardTwice", 4,
            "ambiguous event handler 'CardTwice'");
    }
    // Gives the same text to the checker, which returns a list, and to the reader, which throws,
    // and expects the same message and line from both.
    void shouldFindAtBuildTimeWhatTheReaderRefuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, message);

        const QList<FormError> faults =
            FormChecker::check(FormTextParser::parse(text), m_schema, cardFormTypes());
        QVERIFY(!faults.isEmpty());
        // Only the first entry is compared, since the reader stops at its first fault.
        QCOMPARE(faults.first().message(), message);
        QCOMPARE(faults.first().line(), line);

        // A new window for each row, so nothing an earlier reading had set before it stopped can
        // affect the next.
        TCardForm window;
        try {
            FormReader::read(&window, text);
            QFAIL("the reader accepted the description");
        } catch (const FormError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.line(), line);
        }
    }

    // The counterpart of the rows above: a sound picture and a handler from the base class must
    // pass both sides. The reader needs no check of its own, as an exception would fail the test.
    void shouldTakeAtBuildTimeWhatTheReaderTakes()
    {
        const QByteArray text = form(pictureText(PictureData::ofJpeg(photo())) +
                                     "\n    OnClick = Howtousethisprogram1Click");
        const QList<FormError> faults =
            FormChecker::check(FormTextParser::parse(text), m_schema, cardFormTypes());
        // The condition keeps first() from being called on an empty list.
        QVERIFY2(faults.isEmpty(), faults.isEmpty() ? "" : qPrintable(faults.first().message()));
        TCardForm window;
        FormReader::read(&window, text);
    }

    // moc's metatypes spell a base as the program's header does; the kit's handlers are found
    // through it however it is qualified.
    void shouldFindTheHandlersOfTheHostsBaseHoweverItIsSpelled_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::newRow("qualified") << QByteArray("SetupCtrls::TSetupMainForm");
        QTest::newRow("from the global scope") << QByteArray("::SetupCtrls::TSetupMainForm");
        QTest::newRow("imported by a using-directive") << QByteArray("TSetupMainForm");
    }
    void shouldFindTheHandlersOfTheHostsBaseHoweverItIsSpelled()
    {
        QFETCH(QByteArray, base);

        // Builds the JSON that moc would write, with the row's spelling of the base put in between
        // the two raw strings.
        const HostTypes::Classes types = HostTypes::read(
            R"([{"classes": [{"qualifiedClassName": "TCardForm",
                              "superClasses": [{"access": "public", "name": ")" +
            base + R"("}],
                              "slots": [{"name": "CardKey", "arguments": [
                                  {"type": "QObject*"}, {"type": "QChar&"}]}]}]}])");
        const QByteArray text = "object CardForm: TCardForm\n"
                                "  OnActivate = Howtousethisprogram1Click\n"
                                "  object BoardImage1: TBoardImage\n"
                                "    OnClick = CardKey\n"
                                "    OnDblClick = FormActivte\n"
                                "  end\n"
                                "end\n";
        const QList<FormError> faults =
            FormChecker::check(FormTextParser::parse(text), m_schema, types);
        // The checker goes on after a fault, so both are listed, in the order of the text.
        QCOMPARE(faults.size(), 2);
        QCOMPARE(faults.at(0).message(),
                 QStringLiteral("handler 'CardKey' has the wrong parameters (expected QObject*)"));
        QCOMPARE(faults.at(1).message(),
                 QStringLiteral("unknown event handler 'FormActivte' (did you mean "
                                "'FormActivate'?)"));
    }

    // The markers give only a position, not a size. An empty warning means that none is expected.
    void shouldWarnAboutAMarkerOutsideItsBoardImage_data()
    {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<QString>("warning");
        // With AutoSize off, the board has the size written here and no photograph is needed.
        const QByteArray fixed = "    AutoSize = False\n    Width = 600\n    Height = 220\n";
        QTest::newRow("inside") << fixed << QByteArray("Left = 10\n      Top = 10") << QString();
        // From (535, 155) there are 65 pixels left to the right edge at 600 and to the lower edge
        // at 220. Ending exactly at an edge still counts as inside.
        QTest::newRow("touching the far corner")
            << fixed << QByteArray("Left = 535\n      Top = 155") << QString();
        // The marker starts 20 pixels before the right edge, so part of it is on the board and the
        // wording is "reaches beyond". The next row, with nothing on the board, gets "lies
        // outside".
        QTest::newRow("reaching beyond the right edge")
            << fixed << QByteArray("Left = 580\n      Top = 10")
            << QStringLiteral("marker 'Marker2' reaches beyond its board image 'BoardImage1' "
                              "(600 x 220 pixels)");
        QTest::newRow("above the board")
            << fixed << QByteArray("Left = 10\n      Top = -70")
            << QStringLiteral("marker 'Marker2' lies outside its board image 'BoardImage1' "
                              "(600 x 220 pixels)");
        // No size is written, so the 300 x 110 pixels of the photograph count. Left = 400 would be
        // inside the 600 pixels of the other rows.
        QTest::newRow("beyond a board the size of its photograph")
            << pictureText(PictureData::ofJpeg(frameJpeg(300, 110, 3)))
            << QByteArray("Left = 400\n      Top = 10")
            << QStringLiteral("marker 'Marker2' lies outside its board image 'BoardImage1' "
                              "(300 x 110 pixels)");
        // A board that fills its parent does not keep the width written for it, so even Left =
        // 2000 gives no warning.
        QTest::newRow("on a board aligned to its parent")
            << fixed + "    Align = alClient" << QByteArray("Left = 2000\n      Top = 10")
            << QString();
    }
    void shouldWarnAboutAMarkerOutsideItsBoardImage()
    {
        QFETCH(QByteArray, board);
        QFETCH(QByteArray, marker);
        QFETCH(QString, warning);
        const QByteArray text = "object CardForm: TCardForm\n"
                                "  object BoardImage1: TBoardImage\n" +
                                board +
                                "\n"
                                "    object Marker2: TBoardHighlight\n"
                                "      " +
                                marker +
                                "\n"
                                "    end\n"
                                "  end\n"
                                "end\n";
        // The tree is kept because the expected line is read from it further down.
        const FormTree::ObjectNode tree = FormTextParser::parse(text);
        const QList<FormError> warnings = FormChecker::warnings(tree);
        if (warning.isEmpty()) {
            QVERIFY2(warnings.isEmpty(),
                     warnings.isEmpty() ? "" : qPrintable(warnings.first().message()));
            return;
        }
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().message(), warning);
        QCOMPARE(warnings.first().line(), tree.children.front().children.front().line);
        // A misplaced marker is a warning only; the same tree must pass the check for faults.
        QVERIFY(FormChecker::check(tree, m_schema).isEmpty());
    }

private:
    // Filled once by initTestCase() and then shared by the tests that call the checker.
    FormSchema::Schema m_schema;
};

// Two classes here carry Q_OBJECT, the form and the test, and both need the moc output included
// below. Without it the slots of TCardForm could not be found by name.
OFFSCREEN_TEST_MAIN(tst_FormCheck)
#include "tst_formcheck.moc"
