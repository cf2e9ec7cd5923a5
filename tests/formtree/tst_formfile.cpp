// SPDX-License-Identifier: MIT
#include "FormFile.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using namespace SetupCtrls;

namespace {

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// The files of the form tools and the previewer: only regular files are read, up to a bound,
// and links are followed to what they name.
class tst_FormFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(path("form"), "object F: TForm\nend\n");
        QVERIFY(QFile::link(path("form"), path("link")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("zero")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
        QVERIFY(QDir().mkdir(path("folder")));
        write(path("big"), QByteArray(1025, 'x'));
    }

    void shouldReadOnlyRegularFilesWithinTheBound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file") << "form" << QString();
        QTest::newRow("a link to a file") << "link" << QString();
        QTest::newRow("a FIFO") << "fifo" << QStringLiteral("is not a regular file");
        QTest::newRow("a link to /dev/zero") << "zero" << QStringLiteral("is not a regular file");
        QTest::newRow("a folder") << "folder" << QStringLiteral("is a folder, not a file");
        QTest::newRow("over the bound") << "big" << QStringLiteral("is larger than 1 KiB");
        QTest::newRow("nothing") << "missing" << QStringLiteral("No such file or directory");
    }
    void shouldReadOnlyRegularFilesWithinTheBound()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        try {
            const QByteArray content = FormFile::read(path(name), 1024);
            QVERIFY2(reason.isEmpty(), "the file was read");
            QCOMPARE(content, QByteArray("object F: TForm\nend\n"));
        } catch (const FormFile::Error &error) {
            QCOMPARE(error.reason(), reason);
            QCOMPARE(error.path(), path(name));
        }
    }

    void shouldTellOneFileByAnyName_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("its own name") << path("form") << true;
        QTest::newRow("a name with a detour") << path("folder/../form") << true;
        QTest::newRow("a link") << path("link") << true;
        QTest::newRow("a hard link") << path("hard") << true;
        QTest::newRow("a copy") << path("copy") << false;
        QTest::newRow("nothing") << path("missing") << false;
    }
    void shouldTellOneFileByAnyName()
    {
        QFETCH(QString, other);
        QFETCH(bool, same);
        if (!QFile::exists(path("hard")))
            QCOMPARE(::link(QFile::encodeName(path("form")).constData(),
                            QFile::encodeName(path("hard")).constData()),
                     0);
        if (!QFile::exists(path("copy")))
            QVERIFY(QFile::copy(path("form"), path("copy")));
        QCOMPARE(FormFile::sameFile(path("form"), other), same);
    }

    void shouldLetASecondChangeStartFromTheFirstsResult()
    {
        const QString file = path("locked");
        write(file, "first");
        QByteArray seenSecond;
        QSemaphore waiting;
        auto first = std::make_unique<FormFile::Locked>(file);
        std::unique_ptr<QThread> second(QThread::create([&] {
            waiting.release();
            FormFile::Locked lock(file);
            seenSecond = lock.content();
            lock.replace(lock.content() + " second");
        }));
        second->start();
        waiting.acquire();
        QCOMPARE(first->content(), QByteArray("first"));
        first->replace("first changed");
        first.reset();
        QVERIFY(second->wait(10000));
        QCOMPARE(seenSecond, QByteArray("first changed"));
        QCOMPARE(FormFile::read(file), QByteArray("first changed second"));
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_FormFile)
#include "tst_formfile.moc"
