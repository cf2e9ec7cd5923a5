// SPDX-License-Identifier: MIT
#include "ExceptionReport.h"
#include "MessageBoxService.h"
#include "TestMain.h"

#include <QTest>

using namespace SetupCtrls;

using namespace MessageBoxFlags;

// Tests message boxes without opening one: an installed answerer receives the request and supplies
// the button. One test checks that text, caption, flags and answer pass through unchanged, the
// other that an exception is shown as an error box whose text ends in suitable punctuation.
class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    // The answerer outlives a single test and the lambdas here capture locals by reference, so it
    // is cleared after each test and data row.
    void cleanup() { MessageBoxService::setAnswerer({}); }

    void shouldAskInstalledAnswerer()
    {
        QList<MessageBoxService::Request> asked;
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            asked << request;
            return IDRETRY;
        });
        const int answer =
            MessageBoxService::show(QStringLiteral("text"), QStringLiteral("caption"),
                                    MB_RETRYCANCEL | MB_ICONWARNING | MB_TOPMOST);
        QCOMPARE(answer, int(IDRETRY));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, QStringLiteral("text"));
        QCOMPARE(asked.first().caption, QStringLiteral("caption"));
        QCOMPARE(asked.first().flags, unsigned(MB_RETRYCANCEL | MB_ICONWARNING | MB_TOPMOST));
    }

    void shouldReportExceptionAsErrorBoxEndingInFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("adds full stop") << "Not enough timers available"
                                        << "Not enough timers available.";
        QTest::newRow("keeps full stop") << "Done."
                                         << "Done.";
        // The exclamation mark, 0x21, sorts below the full stop, 0x2E, and such an ending is kept,
        // while the letter ending the first row's message gets a stop added.
        QTest::newRow("keeps ending below full stop") << "Stop!"
                                                      << "Stop!";
    }
    void shouldReportExceptionAsErrorBoxEndingInFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        MessageBoxService::Request seen;
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            seen = request;
            return IDOK;
        });
        // The answerer has run by the time show() returns, so the captured request can be checked
        // right away.
        ExceptionReport::show(std::runtime_error(message.toStdString()));
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.flags, unsigned(MB_OK | MB_ICONSTOP));
        QCOMPARE(seen.caption, QStringLiteral("tst_messagebox"));
    }
};

OFFSCREEN_TEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
