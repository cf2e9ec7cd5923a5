// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// What a program bound to the driver wrote on standard error and how it ended.
struct Run
{
    QProcess::ExitStatus status;
    int code;
    QStringList lines;
};

Run run(const QString &program, const QStringList &arguments, const QString &libraryFolder,
        const QByteArray &crash = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_LIBRARY_PATH"_qs, libraryFolder);
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    environment.insert(u"VORDRV_SIM_CARDS"_qs, u"1"_qs);
    environment.remove(u"VORDRV_SIM_CRASH"_qs);
    if (!crash.isEmpty())
        environment.insert(u"VORDRV_SIM_CRASH"_qs, QString::fromLatin1(crash));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60000))
        return {QProcess::CrashExit, -1, {u"did not finish"_qs}};
    return {
        process.exitStatus(), process.exitCode(),
        QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
}

} // namespace

// The card driver library as a user meets it through a card's program: standard error says which
// library was loaded from where, or why none could be, and a crash inside a driver call ends with
// a line that names the library and the call while the process still dies of its signal.
class tst_DriverReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString simulated = qEnvironmentVariable("SIM_DRIVER");
        QVERIFY(QFile::exists(simulated));
        for (const char *folder : {"none", "text", "other-class"})
            QVERIFY(QDir(m_dir.path()).mkdir(QString::fromLatin1(folder)));
        QFile text(folder("text") + u"/libVORDRV.so"_qs);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("This is not a library.\n");
        text.close();
        // The simulated library marked as of the other ELF class, 32-bit.
        QFile elf(simulated);
        QVERIFY(elf.open(QIODevice::ReadOnly));
        QByteArray bytes = elf.readAll();
        QCOMPARE(bytes.at(4), char(2));
        bytes[4] = 1;
        QFile other(folder("other-class") + u"/libVORDRV.so"_qs);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(bytes);
    }

    void shouldSayWhichLibraryOrWhyNone_data()
    {
        QTest::addColumn<QString>("libraryFolder");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        const QString simulated = QFileInfo(qEnvironmentVariable("SIM_DRIVER")).absolutePath();
        const QString lacking =
            QFileInfo(qEnvironmentVariable("SIM_DRIVER_LACKING")).absolutePath();
        QTest::newRow("found")
            << simulated << 0
            << u"driver_probe: card driver library VORDRV loaded from %1/libVORDRV.so"_qs.arg(
                   simulated);
        QTest::newRow("none on the path")
            << folder("none") << 1
            << u"driver_probe: card driver library VORDRV cannot be loaded: .*No such file"_qs;
        QTest::newRow("no ELF file")
            << folder("text") << 1
            << u"driver_probe: card driver library VORDRV cannot be loaded: .*(invalid ELF "
               "header|file too short)"_qs;
        QTest::newRow("of the other ELF class")
            << folder("other-class") << 1
            << u"driver_probe: card driver library VORDRV cannot be loaded: .*wrong ELF class"_qs;
        QTest::newRow("lacking an entry point")
            << lacking << 1
            << u"driver_probe: card driver library %1/libVORDRV.so lacks RelOutPortDWord: no card "
               "is asked through it"_qs.arg(lacking);
    }

    void shouldSayWhichLibraryOrWhyNone()
    {
        QFETCH(QString, libraryFolder);
        QFETCH(int, code);
        QFETCH(QString, said);
        const Run probe = run(qEnvironmentVariable("DRIVER_PROBE"), {}, libraryFolder);
        QCOMPARE(probe.status, QProcess::NormalExit);
        QCOMPARE(probe.code, code);
        QCOMPARE(probe.lines.size(), 1);
        // The loader's reason goes on after the words that tell it.
        const QRegularExpression pattern(
            u"^"_qs +
            (said.contains(u".*"_qs) ? said : QRegularExpression::escape(said) + u"$"_qs));
        QVERIFY2(pattern.match(probe.lines.first()).hasMatch(), qPrintable(probe.lines.first()));
    }

    void shouldNameLibraryAndCallOfACrash_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("call");
        const QString probe = qEnvironmentVariable("DRIVER_PROBE");
        const QString demo = qEnvironmentVariable("SETUP_DEMO");
        for (const char *call : {"GetNumCards", "QueryCardInfo", "RelInPort", "OutPortB"}) {
            QTest::addRow("driver_probe, %s", call)
                << probe << QStringList{QString::fromLatin1(call)} << QByteArray(call);
        }
        // The demonstration host asks for the count and each card's description at its start.
        QTest::newRow("setup-demo, GetNumCards")
            << demo << QStringList() << QByteArray("GetNumCards");
        QTest::newRow("setup-demo, QueryCardInfo")
            << demo << QStringList() << QByteArray("QueryCardInfo");
    }

    void shouldNameLibraryAndCallOfACrash()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, call);
        const QString simulated = QFileInfo(qEnvironmentVariable("SIM_DRIVER")).absolutePath();
        const Run crashed = run(program, arguments, simulated, call);
        QCOMPARE(crashed.status, QProcess::CrashExit);
#ifdef SETUP_SANITIZED
        // The sanitizer, given its handler back, reports the fault and aborts.
        QVERIFY2(crashed.code == SIGSEGV || crashed.code == SIGABRT,
                 qPrintable(QString::number(crashed.code)));
#else
        QCOMPARE(crashed.code, SIGSEGV);
#endif
        QVERIFY(!crashed.lines.isEmpty());
        QCOMPARE(crashed.lines.last(),
                 u"%1: card driver library %2/libVORDRV.so crashed in %3 (signal %4)"_qs
                     .arg(QFileInfo(program).fileName(), simulated, QString::fromLatin1(call))
                     .arg(crashed.code));
    }

private:
    QString folder(const char *name) const
    {
        return m_dir.filePath(QString::fromLatin1(name));
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_DriverReport)
#include "tst_driverreport.moc"
