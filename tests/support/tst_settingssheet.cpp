// SPDX-License-Identifier: MIT
// The settings sheet and the address kept across starts, on the settings program's own form.
#include "MessageBoxService.h"
#include "SetupCtrls.h"
#include "TEdit.h"
#include "TMainForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TestMain.h"
#include "address/AddressEntry.h"
#include "address/AddressMemory.h"
#include "address/TBaseAddress.h"
#include "board/TRadioPanel.h"
#include "sheet/PrintModule_p.h"
#include "sheet/SettingsSheet_p.h"
#include "support/TSetupSupporter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace SetupCtrls;

namespace {

// The program as it is after its first activation.
struct Program
{
    TMainForm form;
    // Activation is called directly, so the form need not be shown. It is what adds the menu
    // entries and loads the kept address, so a test that must change the supporter beforehand
    // cannot use this struct.
    Program() { form.FormActivate(&form); }
    // The result of find is dereferenced unchecked, so this may be called only once activation has
    // given BaseEdit its entry, as the constructor sees to.
    AddressEntry &entry() { return *AddressEntry::find(*form.BaseEdit); }
};

QString settingsFile()
{
    // Taken from the same settings object the program uses, so the tests hold no path of their own
    // that could drift from it.
    return AddressMemory::settings()->fileName();
}

// The settings file and whatever was set aside beside it, files or folders.
void removeSettings()
{
    // The pattern is the file's name followed by anything, which also takes names such as those
    // ending in .damaged and .damaged-2. Hidden and system entries are included so that links
    // leading nowhere are listed too.
    const QFileInfo file(settingsFile());
    const QDir folder = file.dir();
    for (const QFileInfo &entry : folder.entryInfoList(
             {file.fileName() + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        // A link to a folder is removed as a link. Treated as a folder, the contents of its target
        // would be deleted.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

// A file that cannot be opened gives the same empty result as an empty file, so compare with
// content that is not empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folder first, since opening a file does not create it. The result is true only
// when all bytes were accepted.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A failure comes back as text, such as "pdfinfo failed: ..." with the error output, and not as a
// test failure. Callers look for an expected text in the result, and its absence then fails the
// test. A program that does not start or takes over a minute ends up here as well.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Programs in these tests keep their address in one real settings file, so the slots depend on
// init clearing it. A test of a second start builds two Program objects one after the other.
class tst_SettingsSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QGuiApplication::setDesktopFileName(QStringLiteral("test.setup.SettingsSheet"));
        SetupCtrls::registerClasses();
        // No address range counts as taken by the system, so the results do not depend on the
        // hardware of the machine running the test.
        AddressEntry::setSystemRanges([] { return QList<AddressRanges::Range>(); });
        // Message boxes are answered with OK at once, since nobody is there to close them.
        MessageBoxService::setAnswerer(
            [](const MessageBoxService::Request &) { return int(MessageBoxFlags::IDOK); });
        // Checked up front with a clear message: a failure here keeps all the slots from running.
        // The other tools used below, pdfinfo and pdftoppm, come from the same package.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is missing");
    }
    // Qt Test calls this before each slot and again before each data row, so no row sees an
    // address or a damaged file left by another.
    void init() { removeSettings(); }
    void cleanupTestCase() { removeSettings(); }

    // The form brings only Exit. Activation puts print, save and a separator above it, which makes
    // four.
    void shouldAddItsEntriesToTheFileMenuAboveExit()
    {
        Program program;
        const TMenuItem *file = program.form.File1;
        QCOMPARE(file->count(), 4);
        QCOMPARE(file->item(0)->objectName(), QStringLiteral("PrintSettings1"));
        QCOMPARE(file->item(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(file->item(1)->objectName(), QStringLiteral("SaveSettings1"));
        QVERIFY(file->item(2)->isSeparator());
        QCOMPARE(file->item(3), program.form.Exit2);
    }

    void shouldAddNothingWhenTheSupporterSaysNo()
    {
        TMainForm form;
        // This has to come before activation, which is when the entries are added. That is why the
        // form is built here without Program.
        form.SetSup->setSettingsSheet(false);
        form.FormActivate(&form);
        QCOMPARE(form.File1->count(), 1);
    }

    void shouldWriteOnePageWithEverySetting()
    {
        Program program;
        // The typed address lies inside a range of eight, 2C0 to 2C7, and applying it moves it
        // down to the start of that range. The sheet must show 2C0h and not what was typed.
        program.form.BaseEdit->setText(QStringLiteral("2c3"));
        program.entry().apply();
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(SettingsSheet(program.form, *program.form.SetSup).writePdf(pdf));

        // The pattern allows for the padding blanks after the colon, and the newline after the 1
        // keeps a count such as 10 or 12 from matching.
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages: +1\n")));
        // Without the layout's columns each line of text stays whole; ligatures as letters.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, "-"})
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        QStringList expected{QStringLiteral("TRN-36"),
                             QStringLiteral("TRN-36 Series Settings Program"),
                             QStringLiteral("2C0h"),
                             QStringLiteral("2C0h–2C7h"),
                             QStringLiteral("Base Address"),
                             QStringLiteral("Pull Up/Down"),
                             QStringLiteral("Option C"),
                             QStringLiteral("Chosen: Base address 2C0h (2C0h–2C7h)"),
                             QStringLiteral("Switch the PC off and unplug it."),
                             QStringLiteral("Set on ")};
        // The switch lines come from the sheet's own function, so they are not checked for their
        // wording here. The fixed count of 7 below keeps an empty list from passing unnoticed.
        expected += SettingsSheet::switchLines(*program.form.BaseBA);
        QCOMPARE(SettingsSheet::switchLines(*program.form.BaseBA).size(), 7);
        for (const QString &part : std::as_const(expected))
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
    }

    void shouldTellTheChoiceMadeOnAPanel()
    {
        Program program;
        // The boxes are children of the panel, and the sheet reads the panel's controls as they
        // stand. The ampersand marks the shortcut key on screen and must not reach the sheet.
        auto *fitted = new QCheckBox(QStringLiteral("&Pull-ups fitted"), program.form.PullPanel);
        new QCheckBox(QStringLiteral("Pull-downs fitted"), program.form.PullPanel);
        const QString html = SettingsSheet(program.form, *program.form.SetSup).spotsHtml();
        QVERIFY(!html.contains(QStringLiteral("Pull-ups fitted")));
        fitted->setChecked(true);
        // The text is made anew after the box is ticked. Only the ticked box may be named; the one
        // left alone must not appear at all.
        const QString chosen = SettingsSheet(program.form, *program.form.SetSup).spotsHtml();
        QVERIFY2(chosen.contains(QStringLiteral("Chosen: Pull-ups fitted")), qPrintable(chosen));
        QVERIFY(!chosen.contains(QStringLiteral("Pull-downs")));
    }

    void shouldDrawTheSwitchAsOnTheScreen()
    {
        Program program;
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(SettingsSheet(program.form, *program.form.SetSup).writePdf(pdf));
        // At 64 dots per inch the drawing, one and a half times its screen size in points, has
        // the pixels it has on a screen of 96.
        const QString prefix = folder.filePath(QStringLiteral("page"));
        // For example, 96 screen pixels are 72 points, one and a half times that is 108 points,
        // and at 64 dots per inch this is 96 pixels again. With -singlefile the picture is named
        // after the prefix alone, with no page number.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("64"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        // The result of run is not looked at above, so a failed conversion is caught here by the
        // missing picture.
        QVERIFY(!page.isNull());

        // The place of the drawing is worked out again from the sheet's own layout functions. It
        // is right only while the page layout and the sizes passed here agree with those used in
        // writing the page.
        const QPageLayout layout = SettingsSheet::pageLayout(QLocale::system());
        const QRectF paint = layout.paintRect(QPageLayout::Point);
        const TBaseAddress &drawing = *program.form.BaseBA;
        const SettingsSheet::Layout l =
            SettingsSheet::layout(QRectF(QPointF(), paint.size()), drawing.size(), {600, 220});
        // The layout counts from the corner of the printable area, so the margin is added first.
        // Points then become pixels by 64/72: 72 points from the edge is pixel 64.
        const QPoint at = ((l.drawing.topLeft() + paint.topLeft()) * 64 / 72).toPoint();
        const QImage screen = drawing.render().convertToFormat(QImage::Format_RGB32);
        int alike = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb a = screen.pixel(x, y), b = page.pixel(at.x() + x, at.y() + y);
                // The comparison is worked out before the addition, so each pixel adds 1 or 0. Its
                // three colour differences together must stay under 120: 30, 40 and 40 count as
                // alike, 40 three times does not.
                alike += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b)) <
                         120;
            }
        }
        // One operand is made a double because integer division would give 0 for any share below
        // one.
        const double share = double(alike) / (screen.width() * screen.height());
        // Up to a tenth of the pixels may differ, which leaves room for edges smoothed differently
        // on paper and on screen.
        QVERIFY2(share > 0.9, qPrintable(QString::number(share)));
    }

    void shouldFitLetterOrA4ByTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("size");
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Britain") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
    }
    void shouldFitLetterOrA4ByTheLocale()
    {
        // The locale is passed in by name, so the rows do not depend on the language set on the
        // machine.
        QFETCH(QString, locale);
        QFETCH(int, size);
        QCOMPARE(int(SettingsSheet::pageLayout(QLocale(locale)).pageSize().id()), size);
    }

    void shouldShowTheAddressAppliedBeforeAtTheNextStart()
    {
        {
            // The inner block destroys the first program before the next one starts, so the
            // address can only come from what was kept on disk.
            Program first;
            first.form.BaseEdit->setText(QStringLiteral("2c3"));
            first.entry().apply();
        }
        Program next;
        QCOMPARE(next.form.BaseEdit->text(), QStringLiteral("2C0"));
        QCOMPARE(next.form.BaseBA->BaseAddressStr(), QStringLiteral("2C0"));
        const AddressMemory *memory = AddressMemory::find(next.form);
        // Checked before the pointer is used on the next line. The time of applying must have been
        // kept along with the address.
        QVERIFY(memory);
        QVERIFY(memory->appliedAt(next.entry()).isValid());
    }

    void shouldWriteNothingWhenNothingWasApplied()
    {
        {
            // Building and destroying the program are both covered by the block. Since init
            // removed the file, its presence afterwards would mean that one of the two wrote it.
            Program program;
        }
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void shouldStartWithTheFormsAddressOverADamagedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The length is given because the data begins with a zero byte, at which a constructor
        // without a length would stop.
        QTest::newRow("bytes of no text") << QByteArray("\x00\xFF\xFE[\x01=\x02\n\x80\x81", 11);
        // 2C3 is a valid number but not the start of a range. Typed in, it would be moved to 2C0;
        // read from the file, it is refused and the form keeps its own 200.
        QTest::newRow("no address") << QByteArray("[TRN-36]\nBaseBA\\BaseAddress=2C3\n");
        QTest::newRow("a key cut short") << QByteArray("[TRN-36]\nBaseBA\\Base");
        QTest::newRow("a section left open") << QByteArray("[TRN-36\nBaseBA\\BaseAddress=2C0\n");
    }
    void shouldStartWithTheFormsAddressOverADamagedFile()
    {
        QFETCH(QByteArray, content);
        const QString path = settingsFile();
        QVERIFY(writeFile(path, content));
        {
            Program program;
            QCOMPARE(program.form.BaseEdit->text(), QStringLiteral("200"));
            QCOMPARE(program.form.BaseBA->BaseAddressStr(), QStringLiteral("200"));
        }
        // Nothing applied, nothing written or moved.
        QCOMPARE(contentOf(path), content);
        // Damage alone does not move the file. It is set aside only when an address has to be
        // stored, as the next test shows.
        QVERIFY(!QFileInfo::exists(path + u".damaged"_qs));
    }

    // What QSettings cannot read is set aside whole, and the address applied is kept from then on.
    void shouldKeepTheAddressOverAFileItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
        QTest::addColumn<bool>("setAsideBefore");
        QTest::addColumn<QString>("aside");
        // Each text of its own length: QSettings takes a file of the same size and time as one
        // it read before from its cache.
        QTest::newRow("a section left open")
            << QByteArray("[TRN-36 \nBaseBA\\BaseAddress=2C8\n") << false << u".damaged"_qs;
        QTest::newRow("a folder in its place") << QByteArray() << false << u".damaged"_qs;
        QTest::newRow("one set aside before")
            << QByteArray("[TRN-36\nBaseBA\\BaseAddress=300\nx=1\n") << true << u".damaged-2"_qs;
    }
    void shouldKeepTheAddressOverAFileItCannotRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, setAsideBefore);
        QFETCH(QString, aside);
        const QString path = settingsFile();
        const QByteArray earlier("[earlier\n");
        // With .damaged already present, the unreadable file must go to .damaged-2, and the
        // earlier one must keep its content.
        if (setAsideBefore)
            QVERIFY(writeFile(path + u".damaged"_qs, earlier));
        // An empty content column stands for a folder at the file's path, which no file can be
        // written over until it is moved away.
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(writeFile(path, content));
        {
            Program first;
            first.form.BaseEdit->setText(QStringLiteral("2c3"));
            // Applying is the step that stores the address, and so the one that has to move the
            // unreadable file out of the way first.
            first.entry().apply();
        }
        if (content.isEmpty())
            QVERIFY(QFileInfo(path + aside).isDir());
        else
            QCOMPARE(contentOf(path + aside), content);
        if (setAsideBefore)
            QCOMPARE(contentOf(path + u".damaged"_qs), earlier);
        // A readable file must now stand in the old place. The next start then proves that it
        // holds the address.
        QCOMPARE(AddressMemory::settings()->status(), QSettings::NoError);
        Program next;
        QCOMPARE(next.form.BaseEdit->text(), QStringLiteral("2C0"));
        QVERIFY(AddressMemory::find(next.form)->appliedAt(next.entry()).isValid());
    }

    void shouldLookForThePrintModuleOnlyWhereTheKitIs()
    {
        const QString path = PrintModule::path();
        // An absolute path keeps the loader from searching its library folders for a module of the
        // same name.
        QVERIFY(QDir::isAbsolutePath(path));
        // This test links the kit statically: the module is in the library folder beside the
        // program's.
        const QDir programs = QFileInfo(QCoreApplication::applicationFilePath()).dir();
        // A library folder that does not exist has an empty canonical path and passes. Otherwise
        // the module must lie below the parent of the program's folder: for a program in /b/tests,
        // cleanPath turns /b/tests/.. into /b.
        QCOMPARE(QFileInfo(path).dir().canonicalPath().isEmpty() ||
                     path.startsWith(QDir::cleanPath(programs.absoluteFilePath(".."))),
                 true);
        // The folder's name is a string literal defined by the build, joined here with its
        // neighbours at compile time, so the test follows the build's choice.
        QVERIFY(path.endsWith(QStringLiteral("/" SETUPCTRLS_MODULE_DIR "/libsetupctrls-print.so")));
    }
};

OFFSCREEN_TEST_MAIN(tst_SettingsSheet)
#include "tst_settingssheet.moc"
