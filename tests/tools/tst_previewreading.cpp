// SPDX-License-Identifier: MIT
#include "PreviewWindow.h"
#include "SetupCtrls.h"
#include "TPreviewForm.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What the previewer is given in place of a description it follows: a file that never ends or
// none at all is refused at once, and the last good form stays with the reason beside it.
class tst_PreviewReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        QVERIFY(m_dir.isValid());
    }

    // Opening a FIFO for reading can wait for a writer, and /dev/zero never reaches its end, so a
    // plain read could hang on either. The kind also names the file, which keeps the rows apart in
    // the shared folder.
    void shouldKeepTheLastGoodFormWhenTheFileIsReplacedByOneThatNeverEnds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void shouldKeepTheLastGoodFormWhenTheFileIsReplacedByOneThatNeverEnds()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath(kind + QStringLiteral(".form"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("object MainForm: TMainForm\n  Caption = 'Good'\nend\n");
        }
        PreviewWindow window(path);
        // A QPointer turns null when its form is deleted, so the later comparison with
        // window.form() fails if the good form was thrown away or replaced.
        const QPointer<TPreviewForm> good = window.form();
        QVERIFY(good);

        QSignalSpy reloaded(&window, &PreviewWindow::reloaded);
        // The path must be free first, since mkfifo, link and mkdir each fail on a name that
        // exists.
        QVERIFY(QFile::remove(path));
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QDir().mkdir(path));
        // The window notices the change through the event loop, so this keeps processing events
        // until an error appears or the wait times out.
        QTRY_VERIFY(!window.error().isEmpty());
        QCOMPARE(window.form(), good.data());
        QCOMPARE(good->Caption(), QStringLiteral("Good"));
        const QString reason = kind == u"folder" ? QStringLiteral("is a folder, not a file")
                                                 : QStringLiteral("is not a regular file");
        QCOMPARE(window.error(), QStringLiteral("Cannot read %1: %2").arg(path, reason));
    }

private:
    // Shared by the rows and deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

OFFSCREEN_TEST_MAIN(tst_PreviewReading)
#include "tst_previewreading.moc"
