// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QTest>

using namespace SetupCtrls;

// Read before any QApplication exists, as the programs do.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The answers print this name and version, so they must be set before the first check.
        // These setters work without an application object.
        QCoreApplication::setApplicationName(QStringLiteral("card-setup"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
        QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    }

    // Runs before every data row, so neither the desktop session nor an earlier row decides the
    // outcome. The start is an X display and no Wayland; WAYLAND_SOCKET is cleared too, being
    // another way to hand a program a Wayland connection.
    void init()
    {
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("DISPLAY", ":7");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("WAYLAND_SOCKET");
    }

    void shouldAnswerBeforeTheProgramStarts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("starts");
        // Stands for no answer at all: check() returns an empty optional and the program carries
        // on.
        const int goesOn = -1;
        QTest::newRow("nothing") << QStringList() << goesOn << QString();
        QTest::newRow("--help") << QStringList{u"--help"_qs} << 0
                                << u"Usage: card-setup [options]"_qs;
        QTest::newRow("-h") << QStringList{u"-h"_qs} << 0 << u"Usage: card-setup"_qs;
        QTest::newRow("--version") << QStringList{u"--version"_qs} << 0 << u"card-setup 4.5.6\n"_qs;
        QTest::newRow("-v") << QStringList{u"-v"_qs} << 0 << u"card-setup 4.5.6\n"_qs;
        // The unknown option wins over the request for help: the status is 2 and the usage text is
        // not shown.
        QTest::newRow("help before a wrong option")
            << QStringList{u"--help"_qs, u"--colour"_qs} << 2 << u"card-setup: Unknown option"_qs;
        // Faults in the arguments give status 2, while help and version give 0.
        QTest::newRow("unknown long option")
            << QStringList{u"--colour"_qs} << 2 << u"card-setup: Unknown option 'colour'"_qs;
        QTest::newRow("unknown single-dash word")
            << QStringList{u"-geometryy"_qs, u"1x1"_qs} << 2 << u"card-setup: Unknown option"_qs;
        // No count of arguments is passed to the constructor in this test, so even one is too
        // many.
        QTest::newRow("stray argument")
            << QStringList{u"file.form"_qs} << 2 << u"card-setup: wrong number of arguments"_qs;
        // The option is known but ends the line, so it is reported as lacking a value and not as
        // unknown.
        QTest::newRow("Qt's option without its value")
            << QStringList{u"-style"_qs} << 2 << u"card-setup: Missing value"_qs;
        // Covers one dash and two, a value after a space or an equals sign, and a switch without a
        // value. The xcb platform passes the display check only because init() sets DISPLAY.
        QTest::newRow("Qt's options")
            << QStringList{u"-style"_qs,     u"Fusion"_qs, u"-reverse"_qs, u"-stylesheet=a.qss"_qs,
                           u"--platform"_qs, u"xcb"_qs,    u"-name"_qs,    u"trn"_qs}
            << goesOn << QString();
    }
    void shouldAnswerBeforeTheProgramStarts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, starts);
        CommandLine commandLine(u"Sets a card up."_qs, CommandLine::Windows);
        // The first entry is the program's path and is not counted as an argument. Messages still
        // begin with the plain name set in initTestCase().
        arguments.prepend(u"/any/path/card-setup"_qs);
        const std::optional<CommandLine::Answer> answer = commandLine.check(arguments);
        QCOMPARE(answer ? answer->status : -1, status);
        if (answer)
            QVERIFY2(answer->text.startsWith(starts), qPrintable(answer->text));
        // A fault ends with how to use the program.
        if (status == 2)
            QVERIFY(answer->text.contains(u"Try 'card-setup --help'"_qs));
    }

    void shouldDescribeOptionsAndArguments()
    {
        // The last number is how many positional arguments must be given. The parser's
        // descriptions supply their names for the usage line but do not set the count.
        CommandLine commandLine(u"Compiles a form."_qs, CommandLine::Console, 2);
        commandLine.parser().addPositionalArgument(u"DESCRIPTION"_qs, u"The text."_qs);
        commandLine.parser().addPositionalArgument(u"OUTPUT"_qs, u"The result."_qs);
        // Help is answered although both required arguments are absent, so the count is checked
        // only afterwards.
        const QString help = commandLine.check({u"card-setup"_qs, u"--help"_qs})->text;
        QVERIFY(help.startsWith(
            u"Usage: card-setup [options] DESCRIPTION OUTPUT\nCompiles a form."_qs));
        QVERIFY(help.contains(u"--version"_qs));
        // Qt's own options are accepted, not advertised, and not taken by a console program.
        QVERIFY(!help.contains(u"platform"_qs));
        // Both required arguments are there, so accepting -platform with its value would leave
        // nothing to report. Status 2 shows that it was refused.
        QCOMPARE(
            commandLine.check({u"card-setup"_qs, u"-platform"_qs, u"xcb"_qs, u"a"_qs, u"b"_qs})
                ->status,
            2);
        // Exactly two arguments let the program go on; one is a fault.
        QVERIFY(!commandLine.check({u"card-setup"_qs, u"a"_qs, u"b"_qs}));
        QCOMPARE(commandLine.check({u"card-setup"_qs, u"a"_qs})->status, 2);
    }

    void shouldNameTheMissingDisplay_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("displayArgument");
        QTest::addColumn<QString>("missing");
        // An empty last column means that no display is missing.
        QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QString() << false << QString();
        QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QString() << false
                                 << QString();
        QTest::newRow("neither") << QByteArray() << QByteArray() << QString() << false
                                 << u"no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"_qs;
        // The flag alone is enough: a display named on the command line makes up for both
        // variables.
        QTest::newRow("-display") << QByteArray() << QByteArray() << QString() << true << QString();
        // A platform chosen by name needs its own display, so a running Wayland session does not
        // help xcb.
        QTest::newRow("xcb without DISPLAY") << QByteArray() << QByteArray("wayland-0") << u"xcb"_qs
                                             << false << u"no X display (DISPLAY is not set)"_qs;
        QTest::newRow("wayland without WAYLAND_DISPLAY")
            << QByteArray(":0") << QByteArray() << u"wayland"_qs << false
            << u"no Wayland display (WAYLAND_DISPLAY is not set)"_qs;
        // Variants of the Wayland platform are checked as Wayland, not by the exact name.
        QTest::newRow("wayland-egl")
            << QByteArray() << QByteArray("w") << u"wayland-egl"_qs << false << QString();
        // In a list one usable entry is enough: wayland has no display here, but xcb does.
        QTest::newRow("list falls back to xcb")
            << QByteArray(":0") << QByteArray() << u"wayland;xcb"_qs << false << QString();
        // What follows the colon is options for the platform, so this is judged as plain xcb.
        QTest::newRow("platform options") << QByteArray() << QByteArray() << u"xcb:nograb"_qs
                                          << false << u"no X display (DISPLAY is not set)"_qs;
        QTest::newRow("offscreen")
            << QByteArray() << QByteArray() << u"offscreen"_qs << false << QString();
        // Like offscreen, vnc opens no window on a local display, so nothing is missing even with
        // both variables empty.
        QTest::newRow("vnc") << QByteArray() << QByteArray() << u"vnc:size=800x600"_qs << false
                             << QString();
    }
    void shouldNameTheMissingDisplay()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, platform);
        QFETCH(bool, displayArgument);
        QFETCH(QString, missing);
        // Rows without a value store an empty string here, and the expected messages show that an
        // empty variable counts as one that is not set.
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", wayland);
        QCOMPARE(CommandLine::missingDisplay(platform, displayArgument), missing);
    }

    void shouldCheckTheDisplayOfThePlatformQtWillChoose_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<int>("status");
        // With no display from any source the status is 1, apart from the 2 used for wrong
        // arguments.
        QTest::newRow("default") << QStringList() << QByteArray() << 1;
        QTest::newRow("-platform offscreen")
            << QStringList{u"-platform"_qs, u"offscreen"_qs} << QByteArray() << -1;
        QTest::newRow("QT_QPA_PLATFORM") << QStringList() << QByteArray("offscreen") << -1;
        // The command line is looked at first: offscreen in the environment would need no display,
        // but the xcb asked for does.
        QTest::newRow("-platform wins over QT_QPA_PLATFORM")
            << QStringList{u"-platform"_qs, u"xcb"_qs} << QByteArray("offscreen") << 1;
        QTest::newRow("-display") << QStringList{u"-display"_qs, u":3"_qs} << QByteArray() << -1;
    }
    void shouldCheckTheDisplayOfThePlatformQtWillChoose()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, environment);
        QFETCH(int, status);
        // init() has already cleared the Wayland variables, so after this only an argument or
        // QT_QPA_PLATFORM can save the program from the fault.
        qunsetenv("DISPLAY");
        if (!environment.isEmpty())
            qputenv("QT_QPA_PLATFORM", environment);
        CommandLine commandLine(u"Sets a card up."_qs, CommandLine::Windows);
        arguments.prepend(u"card-setup"_qs);
        const std::optional<CommandLine::Answer> answer = commandLine.check(arguments);
        QCOMPARE(answer ? answer->status : -1, status);
        if (answer) {
            QVERIFY(answer->text.startsWith(u"card-setup: cannot open a window: no"_qs));
            // A missing display is no mistake in usage, so the message is a single line without
            // the hint to try --help.
            QCOMPARE(answer->text.count(u'\n'), 1);
        }
        // A console program needs no display.
        CommandLine console(u"Compiles."_qs, CommandLine::Console);
        QVERIFY(!console.check({u"card-setup"_qs}));
    }
};

// Creates no application object, so the checks run under the same condition as in a program that
// has not yet started Qt.
QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
