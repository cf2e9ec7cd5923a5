// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "RtfReader.h"
#include "TestMain.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace SetupCtrls;

namespace {

// Reduces a document to its text for comparison. Paragraphs come back separated by a single \n,
// which is why the expected texts below use it for \par.
QString plainText(const QByteArray &rtf)
{
    QTextDocument document;
    RtfReader::read(rtf, &document);
    return document.toPlainText();
}

// The format of the first fragment whose text contains `text`.
std::optional<QTextCharFormat> formatOf(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Looks within one fragment at a time, so a word whose letters differ in format is not
            // found. The first match wins, so the words searched for must not turn up earlier
            // inside other text.
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    return std::nullopt;
}

} // namespace

// The rows pass small RTF sources to RtfReader::read and compare what ends up in a QTextDocument:
// first the text, then the formats of single words, then the limits on size and length. The
// malformed rows matter as much as the proper ones, for there the test also shows that reading
// comes to an end.
class tst_RtfReader : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("group") << QByteArray("{\\rtf1 Hello}") << u"Hello"_qs;
        QTest::newRow("paragraphs")
            << QByteArray("{\\rtf1 a\\par b\\par\\par c}") << u"a\nb\n\nc"_qs;
        // A line break in the source is layout of the file, not text; a new paragraph needs \par.
        QTest::newRow("source line breaks") << QByteArray("{\\rtf1 a\r\nb}") << u"ab"_qs;
        QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\\\ \\{ \\}}") << u"\\ { }"_qs;
        // 80 and 93 differ between code page 1252 and Latin-1, so this row fails if bytes are
        // taken over as code points. E9 and FF are the same in both.
        QTest::newRow("code page 1252 bytes")
            << QByteArray("{\\rtf1 \\'80\\'e9\\'93x\\'FF}") << u"\u20AC\u00E9\u201Cx\u00FF"_qs;
        QTest::newRow("raw byte in code page 1252") << QByteArray("{\\rtf1 \x80}") << u"\u20AC"_qs;
        QTest::newRow("unicode skips one fallback")
            << QByteArray("{\\rtf1\\uc1 \\u8364?x}") << u"\u20ACx"_qs;
        // An escaped byte such as \'3f counts as one fallback character, though it takes four
        // characters of source.
        QTest::newRow("unicode skips two fallbacks")
            << QByteArray("{\\rtf1\\uc2 \\u8364\\'3f\\'3fx}") << u"\u20ACx"_qs;
        // Three fallbacks are announced but the group holds one. If the two left over were carried
        // past the brace, they would swallow x and y.
        QTest::newRow("fallback ends with its group")
            << QByteArray("{\\rtf1\\uc3 {\\u8364?}xy}") << u"\u20ACxy"_qs;
        QTest::newRow("negative unicode")
            << QByteArray("{\\rtf1\\uc0 \\u-3913 x}") << u"\uF0B7x"_qs;
        // The first blank ends the control word and vanishes; the second is text.
        QTest::newRow("emdash keeps the second blank")
            << QByteArray("{\\rtf1 a \\emdash  b}") << u"a \u2014 b"_qs;
        QTest::newRow("ignorable destination")
            << QByteArray("{\\rtf1 a{\\*\\foo hidden}b}") << u"ab"_qs;
        QTest::newRow("tables are not text")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Verdana;}}{\\colortbl;\\red1\\green2"
                          "\\blue3;}x}")
            << u"x"_qs;
        // A blank after \foo12 belongs to the word and goes with it, whereas the c right after
        // \bar-3 ends the number and is text.
        QTest::newRow("unknown word skipped")
            << QByteArray("{\\rtf1 a\\foo12 b\\bar-3c}") << u"abc"_qs;
        // The three bytes after the blank are x, } and y. The brace among them is data and must
        // not close the group.
        QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a\\bin3 x}yb}") << u"ab"_qs;
        QTest::newRow("skipped destination")
            << QByteArray("{\\rtf1{\\info{\\title T}}a}") << u"a"_qs;
    }

    void shouldReadText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(plainText(rtf), text);
    }

    void shouldApplyGroupFormatting_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("family");
        const QColor grey(64, 64, 64);
        const QColor yellow(255, 255, 64);
        // A family that is not installed is shown in its installed stand-in.
        const QString verdana = InstalledFonts::family(u"Verdana"_qs);
        // \fs counts half points, so \fs32 gives 16 points and \fs24 gives 12.
        QTest::newRow("heading") << u"Head"_qs << true << 16.0 << grey << verdana;
        QTest::newRow("body after heading group") << u"body"_qs << false << 12.0 << grey << verdana;
        QTest::newRow("coloured group") << u"yellow"_qs << true << 12.0 << yellow << verdana;
        QTest::newRow("colour ends with group") << u"after"_qs << false << 12.0 << grey << verdana;
        QTest::newRow("second font")
            << u"mono"_qs << false << 12.0 << grey << u"DejaVu Sans Mono"_qs;
        // \plain has to drop the colour and the second font; the family falls back to the font
        // named by \deff0.
        QTest::newRow("plain resets to default font")
            << u"plain"_qs << false << 12.0 << QColor() << verdana;
        QTest::newRow("colour index out of table")
            << u"nocolour"_qs << false << 12.0 << QColor() << verdana;
    }

    void shouldApplyGroupFormatting()
    {
        QFETCH(QString, word);
        QFETCH(bool, bold);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        QFETCH(QString, family);
        QTextDocument document;
        // The colour table has no empty first entry, so \cf0 is the grey and \cf1 the yellow,
        // while \cf9 points beyond the two entries. Bold and yellow are set inside groups and must
        // end with them; size, font and \cf0 are set outside and carry on until changed.
        RtfReader::read("{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}{\\f1 DejaVu Sans Mono;}}"
                        "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;}"
                        "\\f0\\fs32\\cf0\r\n{\\b Head}\\par\\fs24 body {\\cf1\\b yellow} after "
                        "\\f1 mono \\plain plain \\cf9 nocolour}",
                        &document);
        const auto format = formatOf(document, word);
        QVERIFY(format);
        QCOMPARE(format->fontWeight() == QFont::Bold, bold);
        QCOMPARE(format->fontPointSize(), points);
        // A format without a brush still answers color() with black. It is turned into an invalid
        // QColor, so that "no colour set" and "black" can be told apart.
        QCOMPARE(format->foreground().style() == Qt::NoBrush ? QColor()
                                                             : format->foreground().color(),
                 colour);
        QCOMPARE(format->fontFamilies().toStringList().value(0), family);
    }

    void shouldUnderlayHighlightColour_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("swatch");
        QTest::newRow("highlighted") << u"marked"_qs << QColor(255, 255, 64);
        QTest::newRow("group ended") << u"after"_qs << QColor();
        // Entry 0 of this table is black, yet \highlight0 means no highlight, unlike \cf0, which
        // would use the entry.
        QTest::newRow("highlight 0 is none") << u"zero"_qs << QColor();
        // \plain stands in the same group after \highlight1, so the highlight must end by the
        // reset and not by the closing brace.
        QTest::newRow("plain ends it") << u"plain"_qs << QColor();
        QTest::newRow("index out of table") << u"outside"_qs << QColor();
    }

    void shouldUnderlayHighlightColour()
    {
        QFETCH(QString, word);
        QFETCH(QColor, swatch);
        QTextDocument document;
        RtfReader::read("{\\rtf1{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue64;}"
                        "{\\cf0\\highlight1 marked} after {\\highlight0 zero} "
                        "{\\highlight1\\plain plain} {\\highlight7 outside}}",
                        &document);
        const auto format = formatOf(document, word);
        QVERIFY(format);
        QCOMPARE(format->background().style() == Qt::NoBrush ? QColor()
                                                             : format->background().color(),
                 swatch);
    }

    // Whatever the input, reading ends and shows the text it could find.
    void shouldSurviveMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("not rtf at all") << QByteArray("plain text") << u"plain text"_qs;
        QTest::newRow("group never closed") << QByteArray("{\\rtf1 {\\b abc") << u"abc"_qs;
        // Braces that close more than was opened must not end the reading: the b behind them still
        // counts.
        QTest::newRow("surplus closing braces") << QByteArray("{\\rtf1 a}}}b") << u"ab"_qs;
        // With 200,000 levels, a reader that called itself for each group could run out of stack.
        QTest::newRow("deep nesting")
            << QByteArray(200000, '{') + "x" + QByteArray(200000, '}') << u"x"_qs;
        QTest::newRow("deep nesting never closed") << QByteArray(200000, '{') + "\\b y" << u"y"_qs;
        QTest::newRow("cut-off control word") << QByteArray("{\\rtf1 a\\") << u"a"_qs;
        QTest::newRow("cut-off star") << QByteArray("{\\*") << QString();
        QTest::newRow("cut-off hex byte") << QByteArray("{\\rtf1 a\\'4") << u"a"_qs;
        // Without hex digits only the \' is dropped; the two z stay as text.
        QTest::newRow("hex byte without digits") << QByteArray("{\\rtf1 a\\'zzb}") << u"azzb"_qs;
        QTest::newRow("huge parameters")
            << QByteArray("{\\rtf1\\fs99999999999999999999 a\\cf-99999999999999 b\\uc99999999 c}")
            << u"abc"_qs;
        // The 100,000 letters are one unknown control word, ended by the blank, so x alone is
        // left.
        QTest::newRow("overlong control word")
            << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a') + " x}" << u"x"_qs;
        // The length runs past the end of the input, so everything after it counts as binary data,
        // the b included.
        QTest::newRow("binary data beyond the end")
            << QByteArray("{\\rtf1 a\\bin999999999 b}") << u"a"_qs;
        // A negative length skips nothing; taken as an unsigned number it would swallow the rest.
        QTest::newRow("negative binary length") << QByteArray("{\\rtf1 a\\bin-5 b}") << u"ab"_qs;
        QTest::newRow("colour table never closed")
            << QByteArray("{\\rtf1{\\colortbl\\red255;\\red") << QString();
        QTest::newRow("control characters by number")
            << QByteArray("{\\rtf1 a\\'00\\u1?\\u0?b}") << u"ab"_qs;
        // The length has to be given because the text contains a NUL, at which the array would
        // otherwise end. The blank before the b is text and stays.
        QTest::newRow("nul and control bytes")
            << QByteArray("{\\rtf1 a\0\x01\x1f b}", 14) << u"a b"_qs;
    }

    void shouldSurviveMalformedInput()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(plainText(rtf), text);
    }

    void shouldCapFontSize_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<double>("points");
        // 143 half points are 71.5 points: the cap must not round sizes below it.
        QTest::newRow("just below the cap") << QByteArray("143") << 71.5;
        QTest::newRow("at the cap") << QByteArray("144") << 72.0;
        // 3276 half points would be 1638 points.
        QTest::newRow("the largest a word processor offers") << QByteArray("3276") << 72.0;
        // The number does not fit 32 bits. It must end up at the cap, not wrap round to some small
        // or negative size.
        QTest::newRow("beyond any integer") << QByteArray("99999999999") << 72.0;
    }

    void shouldCapFontSize()
    {
        QFETCH(QByteArray, size);
        QFETCH(double, points);
        QTextDocument document;
        RtfReader::read("{\\rtf1\\fs" + size + " a}", &document);
        QCOMPARE(formatOf(document, u"a"_qs)->fontPointSize(), points);
    }

    void shouldDropWhatLiesBeyondMaxLength_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("paragraphs");
        // Half of each unit is a character, the other half a paragraph break.
        QTest::newRow("characters") << QByteArray("ab") << RtfReader::MaxLength << 1;
        // A paragraph break uses up the limit just as a character does, so each unit costs two and
        // the limit is reached after half of MaxLength units. The last break opens one more, empty
        // paragraph, hence the + 1.
        QTest::newRow("paragraphs")
            << QByteArray("a\\par ") << RtfReader::MaxLength / 2 << RtfReader::MaxLength / 2 + 1;
        // \line breaks the line within its paragraph, so the break is counted as a character and
        // there is still one paragraph.
        QTest::newRow("line breaks") << QByteArray("a\\line ") << RtfReader::MaxLength << 1;
    }

    void shouldDropWhatLiesBeyondMaxLength()
    {
        QFETCH(QByteArray, unit);
        QFETCH(int, characters);
        QFETCH(int, paragraphs);
        QByteArray rtf = "{\\rtf1 ";
        // Each unit yields two items, so the source offers twice what may be kept.
        for (int i = 0; i < RtfReader::MaxLength; ++i)
            rtf += unit;
        QTextDocument document;
        RtfReader::read(rtf + '}', &document);
        QCOMPARE(document.blockCount(), paragraphs);
        // characterCount() includes one separator for each paragraph, the last one too. Taking
        // them off leaves the text itself.
        QCOMPARE(document.characterCount() - paragraphs, characters);
    }

    // Qt lays text out in 26.6 fixed point: a document taller than 2^25 pixels overflows it, and
    // its layout never ends. The tallest documents the reader can be given stay well below.
    void shouldKeepTallDocumentsWithinTheLayoutsRange_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        // At 96 dots per inch 1638 points are 2184 pixels, and 16,000 such lines would be about 35
        // million pixels, above 2^25 (33,554,432). At the cap of 72 points, or 96 pixels, they
        // come to about 1.5 million before line spacing.
        QByteArray huge = "{\\rtf1 ";
        for (int i = 0; i < 16000; ++i)
            huge += "\\fs3276 W\\par\r\n";
        QTest::newRow("16,000 lines of the largest letter") << huge + '}';
        // The cap on the size alone does not settle this row: 350,000 lines of 96 pixels would
        // still be 33.6 million.
        QByteArray empty = "{\\rtf1\\fs3276 ";
        for (int i = 0; i < 350000; ++i)
            empty += "\\par";
        QTest::newRow("350,000 empty lines in the largest size") << empty + '}';
    }

    void shouldKeepTallDocumentsWithinTheLayoutsRange()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        RtfReader::read(rtf, &document);
        document.setTextWidth(305);
        // Asking for the size makes the layout run, so a layout that never ends would hang here.
        const qreal height = document.size().height();
        // 1 << 24 is half of the critical height, which leaves a margin. The lower bound catches a
        // height that has wrapped to a negative value.
        QVERIFY2(height > 0 && height < (1 << 24), qPrintable(QString::number(height)));
    }

    void shouldReplaceEarlierContent()
    {
        QTextDocument document;
        document.setPlainText(u"old"_qs);
        RtfReader::read("{\\rtf1 new}", &document);
        QCOMPARE(document.toPlainText(), u"new"_qs);
    }
};

OFFSCREEN_TEST_MAIN(tst_RtfReader)
#include "tst_rtfreader.moc"
