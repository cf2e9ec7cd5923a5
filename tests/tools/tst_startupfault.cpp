// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "MessageBoxService.h"
#include "SetupCtrls.h"
#include "TestMain.h"
#include "support/TSetupMainForm.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

using namespace SetupCtrls;

// A card's main window whose description names a handler it lacks, compiled where the build could
// not tell its methods.
class TCardForm : public TSetupMainForm
{
    Q_OBJECT

public:
    explicit TCardForm(const QString &path) { readDescription(path); }

public slots:
    void Exit1Click(QObject *) {}
};

namespace {

// Standard error while call runs, as a person at a terminal or a build log sees it.
template <typename F> QByteArray standardErrorOf(const QString &file, F &&call)
{
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    std::FILE *capture = std::fopen(QFile::encodeName(file).constData(), "w+");
    ::dup2(::fileno(capture), STDERR_FILENO);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(capture);
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

} // namespace

// A fault that only the running program finds stops it at start: the description's file and line
// on standard error as the build would write them, the same in a box for a person at the display,
// and a status that is not 0.
class tst_StartupFault : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetupCtrls::registerClasses(); }

    void shouldStopWithTheFaultsLineOnStandardErrorAndInABox()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Card.form"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(FormReader::compile("object CardForm: TCardForm\n"
                                           "  object SetSup: TSetupSupporter\n"
                                           "  end\n"
                                           "  object Exit: TButton\n"
                                           "    OnClick = Exit1Clik\n"
                                           "  end\n"
                                           "end\n",
                                           QStringLiteral("Card.form")));
        }
        QList<MessageBoxService::Request> boxes;
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            boxes.append(request);
            return MessageBoxFlags::IDOK;
        });
        int status = 0;
        const QByteArray said = standardErrorOf(dir.filePath(QStringLiteral("stderr")), [&] {
            status = TSetupMainForm::run<TCardForm>(path);
        });
        MessageBoxService::setAnswerer({});

        QCOMPARE(status, 1);
        const QString fault =
            QStringLiteral("unknown event handler 'Exit1Clik' (did you mean 'Exit1Click'?)");
        QCOMPARE(QString::fromUtf8(said), QStringLiteral("Card.form:5: error: %1\n").arg(fault));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Card.form:5: %1").arg(fault));
    }
};

OFFSCREEN_TEST_MAIN(tst_StartupFault)
#include "tst_startupfault.moc"
