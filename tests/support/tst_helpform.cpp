// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "ScreenAccess.h"
#include "SubWindows.h"
#include "TButton.h"
#include "TForm.h"
#include "TMessage.h"
#include "TestMain.h"
#include "board/TBoardImage.h"
#include "support/THelpForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>

#include <cmath>

using namespace SetupCtrls;

namespace {

// Japanese for the heading and the yellow circles' sentence.
class HelpTranslator : public QTranslator
{
public:
    // The lookup goes by context and source text alone; disambiguation and plural count are
    // ignored. A text not listed gives a null string, on which Qt falls back to the English
    // source, so a document built with this translator mixes both languages.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "SetupCtrls::THelpForm") != 0)
            return {};
        // The translation keeps both place markers, because the names are filled in afterwards. It
        // has no counterpart of "Settings Program", so the heading read back ends with the
        // Japanese word.
        if (qstrcmp(source, "%1 %2 Series Settings Program") == 0)
            return u"%1 %2 \u30B7\u30EA\u30FC\u30BA"_qs;
        if (qstrcmp(source, "Yellow circles") == 0)
            return u"\u9EC4\u8272\u306E\u5186"_qs;
        if (qstrcmp(source, "%1 provide information on configuring jumpers and switches.") == 0)
            return u"%1\u306F\u8A2D\u5B9A\u3092\u793A\u3057\u307E\u3059\u3002"_qs;
        return {};
    }
    // A QTranslator that has loaded no file reports itself empty. This one has its texts in code,
    // so it has to say otherwise to count as filled when it is installed.
    bool isEmpty() const override { return false; }
};

// Ends inside the bold group of the heading, which DocumentBody closes after the names. The colour
// table has no empty first entry, so it counts from 0: 0 grey, 1 yellow, 2 blue, 3 red, 4 black, 5
// white. \fs counts half points, so \fs32 is 16 points. The last piece is no raw string because it
// needs a real line break.
const QByteArray DocumentStart =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
    R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;)"
    R"(\red255\green64\blue64;\red0\green0\blue0;\red255\green255\blue255;})"
    R"(\viewkind4\uc1\pard\f0\fs32\cf0)"
    "\r\n{\\b ";

// Starts with the rest of the heading and its closing brace. Each coloured phrase has a group of
// its own, so colour, highlight and weight end at its brace and the text after it is grey again.
// The brace that closes the whole document is missing here on purpose: the rows append it after
// any optional part.
const QByteArray DocumentBody =
    " Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf4\\highlight1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
    "switches.\\par\\par\r\n"
    "{\\cf5\\highlight2\\fs24\\b Blue circles} are informational only. They provide information on "
    "standard "
    "and optional features of the product family.\\par\\par\r\n"
    "{\\cf4\\highlight3\\fs24\\b Red circles} handle calibration and types of configuration that "
    "require "
    "actually controlling the hardware device. Run this settings program again once the card is "
    "installed. Repeat the {\\cf4\\highlight1 setup circles} (using the same settings) to "
    "configure this "
    "program, then perform the {\\cf4\\highlight3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for "
    "{\\cf4\\highlight1 setup}, {\\cf5\\highlight2 features}, and {\\cf4\\highlight3 calibration}. "
    "Click a highlight circle to make its popup "
    "remain on-screen. You can have all or as many of these popups onscreen at the same time as "
    "you desire.\\par\\par\r\n";

// Of the two blanks after \emdash the first only ends the control word and is swallowed by the
// reader; the second is text. With one blank the dash would touch the next word.
const QByteArray MultiPortNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the "
    "setup once, but you need to perform this setup for each group of options on your "
    "device.\\par\\par\r\n";

const QByteArray CardsSentence = "To see a list of TRN-36 cards installed, click \"Display "
                                 "TRN-36 Cards Installed\" under the File menu.\\par\\par\r\n";

// Built during static initialisation, before main runs and any test can install a translator. It
// includes the multi-port note, which the "note" rows of shouldShowDocumentFormatted look for, and
// leaves out the cards sentence.
const QByteArray RealDocument =
    THelpForm::helpDocument(u"VORTA"_qs, u"TRN-36"_qs, true, true, false);
// A document that fits the window as it is laid out.
const QByteArray ShortDocument = THelpForm::ownDocument({u"Read me."_qs});

// The contrast ratio of two colours by their relative luminance, as accessibility guidelines
// measure it: from 1 (equal) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    // Undoes the sRGB gamma of each channel, given from 0 to 1, then weighs the channels by how
    // bright they look. Grey 64 is 0.251 as a channel and about 0.051 once linear; as the weights
    // add up to 1, that is also the luminance of the grey.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant and the result
    // at least 1. The 0.05 keeps the divisor above zero for black: white on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The format of the fragment that is exactly `text`, else of the first that contains it.
std::optional<QTextCharFormat> formatOf(const QTextDocument &document, const QString &text)
{
    // An exact match returns at once, even after a fragment that merely contains the text.
    // "features" needs this: the sentence on blue circles has the word in plain grey before the
    // highlighted one. Text that spans two fragments is not found, and the result is then empty.
    std::optional<QTextCharFormat> containing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text() == text)
                return it.fragment().charFormat();
            if (!containing && it.fragment().text().contains(text))
                containing = it.fragment().charFormat();
        }
    }
    return containing;
}

// Records the tour messages a board image receives.
class TourSpy : public QObject
{
public:
    QList<QObject *> started;

protected:
    // Notes which object got the message, so one spy can watch several images and tell them apart.
    // A message with a parameter other than zero is not counted. Returning false lets the image
    // still receive the event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == TMessage::WM_STARTTOUR) {
            const auto *message = static_cast<TMessage *>(event);
            if (message->wParam() == 0 && message->lParam() == 0)
                started << watched;
        }
        return false;
    }
};

// Q_OBJECT gives the class a meta-object and class name of its own, so a search for images that
// compared exact class names would miss it.
class TDerivedBoardImage : public TBoardImage
{
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};

} // namespace

// Checks the help window at three levels: the RTF bytes that helpDocument builds, the text and
// formats the rich edit holds after reading them, and the window's size, place, focus and keys.
// Reading happens at the first show, so a test that looks at the text has to show the form before.
class tst_HelpForm : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each data row and cleanup() after it, also when the row failed. At
    // 800 x 600 the scale factor is 1, so sizes can be compared with the unscaled layout. Tests
    // for other screens replace the override before they make a form.
    void init() { ScreenAccess::setScreenRectOverride(QRect(0, 0, 800, 600)); }
    void cleanup() { ScreenAccess::setScreenRectOverride(std::nullopt); }

    // The expected bytes are put together from the constants above and compared whole, so a change
    // in wording, blanks or line breaks in helpDocument has to be made there too.
    void shouldBuildHelpDocument_data()
    {
        QTest::addColumn<bool>("bSeries");
        QTest::addColumn<bool>("multiPort");
        QTest::addColumn<bool>("cardsListed");
        QTest::addColumn<QByteArray>("rtf");
        // Stops after the product name: rows with a series add " Series", and DocumentBody brings
        // the blank that follows in either case.
        const QByteArray heading = DocumentStart + "VORTA TRN-36";
        QTest::newRow("plain") << true << false << false
                               << heading + " Series" + DocumentBody + "}";
        QTest::newRow("no series") << false << false << false << heading + DocumentBody + "}";
        QTest::newRow("multi-port note")
            << true << true << false << heading + " Series" + DocumentBody + MultiPortNote + "}";
        QTest::newRow("cards sentence")
            << true << false << true << heading + " Series" + DocumentBody + CardsSentence + "}";
        // With both optional parts present the note comes first and the cards sentence last. This
        // row also drops the series, so the switches are seen to work independently.
        QTest::newRow("note and cards sentence")
            << false << true << true
            << heading + DocumentBody + MultiPortNote + CardsSentence + "}";
    }

    void shouldBuildHelpDocument()
    {
        QFETCH(bool, bSeries);
        QFETCH(bool, multiPort);
        QFETCH(bool, cardsListed);
        QFETCH(QByteArray, rtf);
        QCOMPARE(
            THelpForm::helpDocument(u"VORTA"_qs, u"TRN-36"_qs, bSeries, multiPort, cardsListed),
            rtf);
    }

    // A name must not break the document, nor depend on a code page.
    void shouldEscapeNamesInDocument()
    {
        const QByteArray rtf =
            THelpForm::helpDocument(u"A{B}\\C \u00E9"_qs, u"X"_qs, false, false, false);
        QVERIFY(rtf.contains("{\\b A\\{B\\}\\\\C \\u233? X Settings Program}"));
        // The same bytes go through the reader as well, which shows that the escapes are undone
        // and not merely written.
        THelpForm help(nullptr, rtf);
        help.show();
        QCOMPARE(help.HelpRich->document()->firstBlock().text(),
                 u"A{B}\\C \u00E9 X Settings Program"_qs);
    }

    // The expected tags are Windows language identifiers in decimal. The opening brace of the font
    // table belongs to each, so a longer number starting with the same digits does not pass.
    // Finnish stands for the languages that fall back to the English 1033.
    void shouldTagDocumentWithItsLanguage_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("English") << QLocale(QLocale::English) << QByteArray("\\deflang1033{");
        QTest::newRow("German") << QLocale(QLocale::German) << QByteArray("\\deflang1031{");
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << QByteArray("\\deflang1041{");
        QTest::newRow("a language without a tag of its own")
            << QLocale(QLocale::Finnish) << QByteArray("\\deflang1033{");
    }
    void shouldTagDocumentWithItsLanguage()
    {
        QFETCH(QLocale, language);
        QFETCH(QByteArray, tag);
        QVERIFY(THelpForm::helpDocument(u"VORTA"_qs, u"TRN-36"_qs, true, false, false, language)
                    .contains(tag));
    }

    // Japanese pieces reach the document as Unicode escapes, beyond the signed 16-bit range
    // too, around the formatting groups, and read back as written.
    void shouldCarryTranslatedPiecesThroughReader()
    {
        // The translator is needed only while helpDocument runs, as the result is plain bytes. It
        // is removed before the form is made, so it cannot touch the form's own texts, nor outlive
        // this function in the application's list.
        HelpTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QByteArray rtf = THelpForm::helpDocument(u"VORTA"_qs, u"TRN-36"_qs, true, false,
                                                       false, QLocale(QLocale::Japanese));
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(
            rtf.contains("{\\cf4\\highlight1\\fs24\\b \\u-24892?\\u-32142?\\u12398?\\u20870?}"));
        THelpForm help(nullptr, rtf);
        help.show();
        QTextBlock block = help.HelpRich->document()->firstBlock();
        QCOMPARE(block.text(), u"VORTA TRN-36 \u30B7\u30EA\u30FC\u30BA"_qs);
        // The phrase and the rest of its sentence are separate fragments because their formats
        // differ. The plain text joins them, which shows that no blank or mark slipped in where
        // the group was put in place of %1.
        QString all = help.HelpRich->toPlainText();
        QVERIFY2(
            all.contains(
                u"\u9EC4\u8272\u306E\u5186\u306F\u8A2D\u5B9A\u3092\u793A\u3057\u307E\u3059\u3002"_qs),
            qPrintable(all));
    }

    // The document costs nothing while the main window opens; the user never sees it unread.
    void shouldReadDocumentWhenFirstShown()
    {
        // The constructor takes the bytes but leaves the edit empty; show() is what reads them.
        // Afterwards the cursor has to be back at 0, or the window could open scrolled away from
        // the heading.
        THelpForm help(nullptr, RealDocument);
        QVERIFY(help.HelpRich->document()->isEmpty());
        help.show();
        QCOMPARE(help.HelpRich->document()->firstBlock().text(),
                 u"VORTA TRN-36 Series Settings Program"_qs);
        QCOMPARE(help.HelpRich->textCursor().position(), 0);
    }

    // The edit lays out a document it shows at every change, so a long one read into it took
    // minutes; handed over whole it is laid out at once, and its scroll range is set once.
    void shouldTakeLongDocumentWhole()
    {
        // Line breaks in RTF source are not text; \par ends a paragraph. 5000 of them therefore
        // leave 5001 blocks, the last one empty.
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 5000; ++i)
            rtf += "line\\par\r\n";
        THelpForm help(nullptr, rtf + '}');
        // The spy has to be connected before show(), which reads the document, or it would miss
        // the range changes it is meant to count.
        QSignalSpy ranges(help.HelpRich->verticalScrollBar(), &QScrollBar::rangeChanged);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.HelpRich->document()->blockCount(), 5001);
        QVERIFY2(ranges.count() <= 2, qPrintable(QString::number(ranges.count())));
        QVERIFY(help.HelpRich->verticalScrollBar()->maximum() > 0);
        QCOMPARE(help.HelpRich->textCursor().position(), 0);
    }

    // Sizes are in points, half the number after \fs: 16 for \fs32 and 12 for \fs24. An invalid
    // QColor as swatch says that the text must have no background. Rows such as "body" and "note
    // body" give only part of a fragment and are found by formatOf's second way, so their words
    // must not occur in an earlier fragment.
    void shouldShowDocumentFormatted_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("colour");
        // The colour words stand on a swatch of their ring's colour; other text has none.
        QTest::addColumn<QColor>("swatch");
        const QColor grey(64, 64, 64);
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        const QColor yellow(255, 255, 64);
        const QColor blue(64, 64, 255);
        const QColor red(255, 64, 64);
        QTest::newRow("heading") << u"VORTA TRN-36 Series Settings Program"_qs << true << 16.0
                                 << grey << QColor();
        QTest::newRow("body") << u"This program will help you"_qs << false << 12.0 << grey
                              << QColor();
        QTest::newRow("yellow circles") << u"Yellow circles"_qs << true << 12.0 << black << yellow;
        QTest::newRow("blue circles") << u"Blue circles"_qs << true << 12.0 << white << blue;
        QTest::newRow("red circles") << u"Red circles"_qs << true << 12.0 << black << red;
        QTest::newRow("setup circles") << u"setup circles"_qs << false << 12.0 << black << yellow;
        QTest::newRow("calibration circles")
            << u"calibration circles"_qs << false << 12.0 << black << red;
        QTest::newRow("features") << u"features"_qs << false << 12.0 << white << blue;
        QTest::newRow("note") << u"Note:"_qs << true << 16.0 << grey << QColor();
        QTest::newRow("note body")
            << u"for each option group \u2014 the"_qs << false << 12.0 << grey << QColor();
    }

    void shouldShowDocumentFormatted()
    {
        QFETCH(QString, words);
        QFETCH(bool, bold);
        QFETCH(double, points);
        QFETCH(QColor, colour);
        QFETCH(QColor, swatch);
        THelpForm help(nullptr, RealDocument);
        help.show();
        // The document must be shown before this, as it is empty until then. An empty result means
        // the words are missing or split over fragments, and QVERIFY leaves the test before the
        // format is used.
        const auto format = formatOf(*help.HelpRich->document(), words);
        QVERIFY(format);
        QCOMPARE(format->fontWeight() == QFont::Bold, bold);
        QCOMPARE(format->fontPointSize(), points);
        QCOMPARE(format->foreground().color(), colour);
        // Compares presence first: a background where none is expected fails, and so does a
        // missing swatch. The colour is looked at only if the row has one.
        QCOMPARE(format->background().style() != Qt::NoBrush, swatch.isValid());
        if (swatch.isValid())
            QCOMPARE(format->background().color(), swatch);
        // The expected family goes through InstalledFonts::family as well, so the test does not
        // insist on the literal name Verdana.
        QCOMPARE(format->fontFamilies().toStringList(),
                 QStringList{InstalledFonts::family(u"Verdana"_qs)});
    }

    // Two rows are enough to cover both optional parts, each present once and absent once.
    void shouldKeepEveryTextReadable_data()
    {
        QTest::addColumn<bool>("multiPort");
        QTest::addColumn<bool>("cardsListed");
        QTest::newRow("note, no cards") << true << false;
        QTest::newRow("no note, cards") << false << true;
    }

    void shouldKeepEveryTextReadable()
    {
        QFETCH(bool, multiPort);
        QFETCH(bool, cardsListed);
        THelpForm help(nullptr, THelpForm::helpDocument(u"VORTA"_qs, u"TRN-36"_qs, true, multiPort,
                                                        cardsListed));
        help.show();
        const QColor page = help.HelpRich->palette().color(QPalette::Base);
        const QTextDocument &document = *help.HelpRich->document();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // Highlighted text is read against its swatch, other text against the page colour
                // of the edit, so the ratio is taken from the colours that really meet.
                const QColor ground =
                    format.background().style() != Qt::NoBrush ? format.background().color() : page;
                const double ratio = contrast(format.foreground().color(), ground);
                // 4.5 is the usual minimum for normal text. Grey 64 on the page colour 0xDD
                // reaches about 7.6, white on the blue swatch about 6.2 and black on the red one
                // about 6.1. White on that red would give only about 3.5, so swapping text colours
                // can fail here.
                QVERIFY2(
                    ratio >= 4.5,
                    qPrintable(u"'%1': %2 : 1"_qs.arg(it.fragment().text()).arg(ratio, 0, 'f', 2)));
            }
        }
    }

    // ShortDocument is used because the window grows for a text that does not fit, as
    // shouldShowWholeTextWhereMainWindowHasRoom expects. With a short text at factor 1 the
    // unscaled numbers hold exactly.
    void shouldLayOutWindow()
    {
        TForm mainWindow;
        // The main window owns the form as its child and deletes it, so the tests that pass a
        // parent never delete it themselves.
        auto *help = new THelpForm(&mainWindow, ShortDocument);
        QCOMPARE(help->parent(), &mainWindow);
        QVERIFY(help->isWindow());
        QCOMPARE(help->objectName(), u"HelpForm"_qs);
        QCOMPARE(help->Caption(), u"Instructions for Settings utility"_qs);
        QCOMPARE(help->windowType(), Qt::Tool);
        QVERIFY(!help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(help->Position(), Controls::poMainFormCenter);
        QCOMPARE(help->ClientWidth(), 305);
        QCOMPARE(help->ClientHeight(), 138);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->clientArea()->size(), QSize(305, 138));

        QCOMPARE(help->HelpLabel->objectName(), u"HelpLabel"_qs);
        QCOMPARE(help->HelpLabel->text(), u"How to use this program"_qs);
        QCOMPARE(help->HelpLabel->font().family(), InstalledFonts::family(u"Verdana"_qs));
        QCOMPARE(help->HelpLabel->font().pixelSize(), 16);
        QVERIFY(help->HelpLabel->font().bold());
        QCOMPARE(help->HelpLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(help->HelpLabel->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(help->HelpLabel->width(), 305);
        QCOMPARE(help->HelpLabel->height(), help->HelpLabel->sizeHint().height());

        QCOMPARE(help->HelpRich->objectName(), u"HelpRich"_qs);
        QCOMPARE(help->HelpRich->geometry(), QRect(0, 24, 305, 73));
        QVERIFY(help->HelpRich->isReadOnly());
        QCOMPARE(help->HelpRich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(help->HelpRich->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));

        QCOMPARE(help->StartButton->objectName(), u"StartButton"_qs);
        QCOMPARE(help->StartButton->text(), u"Start"_qs);
        // The button is centred: (305 - 173) / 2 = 66. Vertically the edit ends at 24 + 73 = 97,
        // the button starts 8 pixels below at 105, and its end at 130 leaves 8 pixels to the
        // bottom of 138.
        QCOMPARE(help->StartButton->geometry(), QRect(66, 105, 173, 25));
        QVERIFY(help->StartButton->isDefault());
        QCOMPARE(help->focusWidget(), help->StartButton);
        QVERIFY(!help->findChild<QPushButton *>(u"CloseButton"_qs));
    }

    // The factors fit the smaller of width / 800 and height / 450, but not less than 1. For 1366 x
    // 768 that is 1.7075 against 1.7067, so the height decides; 640 x 480 would give 0.8 and stays
    // at 1. The client size is 305 x 138 times the factor, rounded: 138 x 1.28 = 176.64 gives 177.
    void shouldScaleToScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("client");
        QTest::newRow("640 x 480") << QSize(640, 480) << 1.0 << QSize(305, 138);
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << QSize(305, 138);
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.28 << QSize(390, 177);
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 768 / 450.0 << QSize(521, 236);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2.4 << QSize(732, 331);
    }

    void shouldScaleToScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(double, factor);
        QFETCH(QSize, client);
        QCOMPARE(THelpForm::scaleFactor(screen), factor);
        // Has to come before the form is made: the scaled size is already checked before the first
        // show.
        ScreenAccess::setScreenRectOverride(QRect(QPoint(0, 0), screen));
        THelpForm help(nullptr, ShortDocument);
        QCOMPARE(QSize(help.ClientWidth(), help.ClientHeight()), client);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.clientArea()->size(), client);
        // The rich edit follows all four sides, Start keeps its distance from the bottom and
        // stays centred.
        QCOMPARE(help.HelpRich->geometry(),
                 QRect(0, 24, client.width(), 73 + client.height() - 138));
        // The top edge of the button moves down by the height gained, without being scaled itself.
        // At 1024 x 768 the client is 177 high, 39 more than 138, so the button stands at 144.
        QCOMPARE(help.StartButton->y(), 105 + client.height() - 138);
        // One pixel either way is allowed because both centres are whole numbers.
        QVERIFY(qAbs(help.StartButton->geometry().center().x() - client.width() / 2) <= 1);
    }

    // On the two larger screens the main window has room for the whole document; at 640 x 480 it
    // does not, and the text has to scroll.
    void shouldShowWholeTextWhereMainWindowHasRoom_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("whole");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << true;
        QTest::newRow("640 x 480") << QSize(640, 480) << false;
    }
    void shouldShowWholeTextWhereMainWindowHasRoom()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, whole);
        ScreenAccess::setScreenRectOverride(QRect(QPoint(0, 0), screen));
        TForm mainWindow;
        // The main window is made as large as the screen, since it is the room in it that limits
        // how far the help window may grow.
        mainWindow.setWidth(screen.width());
        mainWindow.setHeight(screen.height());
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        auto *help = new THelpForm(&mainWindow, RealDocument);
        // Taken before show(), which enlarges the window to suit the text; later there would be no
        // scaled size left to compare with.
        const QSize scaled = help->HelpRich->size();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // A scroll bar maximum of 0 means that nothing is left to scroll to. The bar's visibility
        // would tell nothing, as its policy is to be always on.
        QCOMPARE(help->HelpRich->verticalScrollBar()->maximum() == 0, whole);
        QVERIFY(help->HelpRich->width() >= scaled.width());
        // Holds for the small screen too: where the whole text cannot fit, the edit still has to
        // become taller than its scaled size.
        QVERIFY(help->HelpRich->height() > scaled.height());
        // Centred over the main window, clear of where its caption and menu bar are.
        const int clientTop = mainWindow.clientArea()->mapToGlobal(QPoint(0, 0)).y();
        QVERIFY(help->frameGeometry().top() >= clientTop);
        QVERIFY(help->frameGeometry().bottom() <= mainWindow.frameGeometry().bottom());
    }

    void shouldRoundHalvesToEven()
    {
        // 2.5 goes down to 2 and 3.5 up to 4, both to the even neighbour. The usual rounding of
        // halves away from zero would give 3 and 4, so the width is what tells the two apart.
        QCOMPARE(THelpForm::scaledClientSize(QSize(5, 7), 0.5), QSize(2, 4));
    }

    void shouldCentreOverMainWindowAtFirstShow()
    {
        TForm mainWindow;
        // Placed off the screen's origin, so that a help window centred on the screen instead of
        // the main window would be noticed.
        mainWindow.setGeometry(100, 50, 800, 600);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        auto *help = new THelpForm(&mainWindow, RealDocument);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QPoint offset = help->frameGeometry().center() - mainWindow.frameGeometry().center();
        // The frame is not known before the first show, so the centre may be off by its width.
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void shouldStandCentredInMainWindowWhereWindowsCannotBePlaced()
    {
        // Must be set before the form is made, as the parent and window type are checked before it
        // is shown. The guard takes the override back even if a check leaves the function early,
        // and, being declared before the main window, only after that window is gone.
        SubWindows::setOverride(true);
        const auto restore = qScopeGuard([] { SubWindows::setOverride(std::nullopt); });
        TForm mainWindow;
        mainWindow.setGeometry(100, 50, 800, 600);
        auto *image = new TBoardImage(mainWindow.clientArea());
        auto *field = new QLineEdit(mainWindow.clientArea());
        TourSpy spy;
        image->installEventFilter(&spy);
        mainWindow.show();
        mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        auto *help = new THelpForm(&mainWindow, RealDocument);
        QCOMPARE(help->parentWidget(), mainWindow.clientArea());
        QCOMPARE(help->windowType(), Qt::SubWindow);
        // Puts the focus in the main window first, so that finding it inside the help window later
        // proves that show() moved it.
        field->setFocus();
        help->show();
        // As a child, the form has its geometry in client area coordinates. They are mapped to the
        // main window because the centre meant is that of the whole window, not of its client
        // area.
        const QPoint centre =
            mainWindow.clientArea()->mapTo(&mainWindow, help->geometry().center());
        const QPoint offset = centre - mainWindow.rect().center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
        // Shown, it has the focus, and its Start button takes Enter; from the main window's own
        // controls Enter does not reach it.
        QVERIFY(help->isAncestorOf(QApplication::focusWidget()));
        // First Enter goes to the field and must leave the help window open. Then activate() gives
        // it the focus back, and Enter on the focused control hides it. The spy has to hold the
        // image exactly once at the end, so the first Enter must not have started a tour either.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(help->isVisible());
        help->activate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(help->isHidden());
        QCOMPARE(spy.started, QList<QObject *>{image});
    }

    // "started" is the index in "children" of the image that should get the message, or -1 for
    // none. The first image directly in the client area is the one wanted: a derived class counts,
    // a label before it is passed over, and an image inside a panel does not qualify.
    void shouldStartTourOnDirectBoardImage_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<int>("started");
        QTest::newRow("first of two images")
            << QStringList{u"label"_qs, u"image"_qs, u"image"_qs} << 1;
        QTest::newRow("derived image") << QStringList{u"derived"_qs, u"image"_qs} << 0;
        QTest::newRow("image inside a panel") << QStringList{u"panel"_qs} << -1;
        QTest::newRow("no image") << QStringList{u"label"_qs} << -1;
    }

    void shouldStartTourOnDirectBoardImage()
    {
        QFETCH(QStringList, children);
        QFETCH(int, started);
        TForm mainWindow;
        TourSpy spy;
        QList<QObject *> images;
        // The children are created in the row's order, which is also their order in the client
        // area. For a panel, the object kept and watched is the image inside it and not the panel,
        // so a tour wrongly started there would be seen.
        for (const QString &kind : children) {
            QWidget *child = nullptr;
            if (kind == u"label")
                child = new QLabel(mainWindow.clientArea());
            else if (kind == u"image")
                child = new TBoardImage(mainWindow.clientArea());
            else if (kind == u"derived")
                child = new TDerivedBoardImage(mainWindow.clientArea());
            else
                child = new TBoardImage(new QWidget(mainWindow.clientArea()));
            child->installEventFilter(&spy);
            images << child;
        }
        auto *help = new THelpForm(&mainWindow, RealDocument);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::mouseClick(help->StartButton, Qt::LeftButton);
        QVERIFY(help->isHidden());
        // The whole list is compared, so a second image that also got the message fails the row as
        // well.
        if (started < 0)
            QVERIFY(spy.started.isEmpty());
        else
            QCOMPARE(spy.started, QList<QObject *>{images.at(started)});
    }

    // Esc is listed with the two Enter keys because it does not merely dismiss the window: it has
    // to start the tour too.
    void shouldPressStartWithKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void shouldPressStartWithKeys()
    {
        QFETCH(int, key);
        TForm mainWindow;
        auto *image = new TBoardImage(mainWindow.clientArea());
        TourSpy spy;
        image->installEventFilter(&spy);
        auto *help = new THelpForm(&mainWindow, RealDocument);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::keyClick(help->StartButton, Qt::Key(key));
        QVERIFY(help->isHidden());
        QCOMPARE(spy.started.size(), 1);
    }

    void shouldOnlyHideWhenClosed()
    {
        TForm mainWindow;
        // The QPointer turns null if the form is deleted, which makes the later check possible
        // without touching a dead object.
        QPointer<THelpForm> help = new THelpForm(&mainWindow, RealDocument);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QString text = help->HelpRich->toPlainText();
        QVERIFY(help->close());
        // A widget that deletes itself on closing does so by a deferred event. Delivering such
        // events here makes a deletion happen before the check; without it the form would still
        // seem alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help);
        QVERIFY(help->isHidden());
        // Showing the form a second time must neither lose the text nor add the document to it
        // once more.
        help->setVisible(true);
        QCOMPARE(help->HelpRich->toPlainText(), text);
    }
};

// The moc file is included at the end because classes with Q_OBJECT are defined in this source
// file and must be known before their generated code.
OFFSCREEN_TEST_MAIN(tst_HelpForm)
#include "tst_helpform.moc"
