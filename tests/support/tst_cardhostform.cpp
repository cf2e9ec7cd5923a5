// SPDX-License-Identifier: MIT
#include "MessageBoxService.h"
#include "ScreenAccess.h"
#include "SetupCtrls.h"
#include "TButton.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TestMain.h"
#include "VORDRV.h"
#include "support/TCardHostForm.h"
#include "support/TPCIForm.h"
#include "support/TSetupSupporter.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <QTranslator>

#include <stdexcept>

using namespace SetupCtrls;

namespace {

// The object names are those that addCalibRow and findChild look up, and the On... lines bind
// events to handlers by name. The caption 'Start' is what the button must show again after a run.
const QByteArray Description = "object Host: THost\n"
                               "  object CalibMemo: TMemo\n"
                               "  end\n"
                               "  object StartButton: TButton\n"
                               "    Caption = 'Start'\n"
                               "    OnClick = StartButtonClick\n"
                               "  end\n"
                               "  object CalibHint: TLabel\n"
                               "    Caption = 'Start reads the channels.'\n"
                               "  end\n"
                               "  object SetSup: TSetupSupporter\n"
                               "    CardNameA = 'AIO-8'\n"
                               "    Channels = 2\n"
                               "    OnGetCardString = SetSupGetCardString\n"
                               "    OnBeginCalib = SetSupBeginCalib\n"
                               "    OnGetCalibString = SetSupGetCalibString\n"
                               "    OnStartButtonClick = StartButtonClick\n"
                               "    OnStopButtonClick = StopButtonClick\n"
                               "  end\n"
                               "end\n";

// A card's main window that says only how its channels are converted: channel n reads 100 + n
// in pass 0, 200 + n in pass 1 and so on.
class THost : public TCardHostForm
{
    Q_OBJECT

public:
    // The description is read first because the row is looked up by name among the objects it
    // creates. The hint's name is a parameter so that a test can pass one that does not exist.
    explicit THost(const QString &path, const char *hint = "CalibHint")
    {
        readDescription(path);
        addCalibRow("CalibMemo", "StartButton", hint);
    }

    QList<int> passes;

protected:
    void beginPass(int pass) override
    {
        passes << pass;
        // The channels lie two ports apart. In pass 1, channel 1 writes 100 * 2 + 1 = 201 to port
        // 2, and the memo must then show 201.
        for (int channel = 0; channel < SetSup->Channels(); ++channel)
            VORDRV::RelOutPort(CalibratedCard, 2u * channel, quint16(100 * (pass + 1) + channel));
    }
};

// The kit's words for the buttons, unlike the card's "Start".
class KitWords : public QTranslator
{
public:
    // A null string means "no translation here", so all other texts keep their source wording.
    // Seeing "Begin" on a button would show that the supporter's caption was used instead of the
    // card's.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "SetupCtrls::TSetupSupporter") == 0 && qstrcmp(source, "Start") == 0)
            return u"Begin"_qs;
        if (qstrcmp(context, "SetupCtrls::TCardHostForm") == 0 && qstrcmp(source, "Stop") == 0)
            return u"Halt"_qs;
        return {};
    }
    // No file is loaded, so the base class would call this translator empty, and installTranslator
    // reports failure for an empty one.
    bool isEmpty() const override { return false; }
};

// One tick of the supporter's timer, as the timer delivers it.
void tick(TSetupSupporter *supporter)
{
    QTimerEvent event(0);
    QCoreApplication::sendEvent(supporter->findChild<QObject *>(u"TimerWindow"_qs), &event);
}

} // namespace

// Where the driver library is found is fixed when the process starts: ctest runs the slots that
// need the simulated one apart from the one that needs none (see CMakeLists.txt).
class tst_CardHostForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done once, before the first THost reads a description, which names its classes only as
        // text.
        SetupCtrls::registerClasses();
        ScreenAccess::setScreenRectOverride(QRect(0, 0, 800, 600));
        QVERIFY(m_dir.isValid());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when this function returns, so the text is complete on disk before a
        // test reads it.
        file.write(Description);
        // Stays installed for all slots. Each box is answered with Cancel, so a total failure ends
        // the run at once and leaves its caption in m_prompts.
        MessageBoxService::setAnswerer([this](const MessageBoxService::Request &request) {
            m_prompts << request.caption;
            return int(MessageBoxFlags::IDCANCEL);
        });
    }

    // Runs before each test and each data row, so neither prompts nor a failing card carry over.
    void init()
    {
        m_prompts.clear();
        qunsetenv("VORDRV_SIM_FAILING");
    }

    // Of cards 0, 1 and 2, card 1 is set to fail. The list skips it, and card 2 keeps its own
    // number instead of moving up to #1.
    void shouldListCardsThatAnswer()
    {
        qputenv("VORDRV_SIM_CARDS", "3");
        qputenv("VORDRV_SIM_FAILING", "1");
        THost host(path());
        host.SetSup->Startup();
        QCOMPARE(host.SetSup->PCIForm()->PCIMemo->Lines()->Strings(),
                 (QStringList{u"AIO-8 #0 at 300h, IRQ 5"_qs, u"AIO-8 #2 at 340h, IRQ 7"_qs}));
    }

    void shouldRunPassesFromStartToStop()
    {
        THost host(path());
        host.SetSup->Startup();
        auto *button = host.findChild<TButton *>(u"StartButton"_qs);
        auto *memo = host.findChild<TMemo *>(u"CalibMemo"_qs);
        auto *hint = host.findChild<TLabel *>(u"CalibHint"_qs);
        // Shown explicitly, so that finding it hidden later is the pass's doing.
        hint->show();
        tick(host.SetSup); // the help window's

        // The click only starts the run; the passes come with the ticks after it.
        button->click();
        QCOMPARE(button->Caption(), u"Stop"_qs);
        QVERIFY(host.SetSup->Calibrating());
        tick(host.SetSup);
        tick(host.SetSup);
        // Pass numbers start at 0. The memo holds the second pass only: 200 and 201 have replaced
        // 100 and 101.
        QCOMPARE(host.passes, (QList<int>{0, 1}));
        QCOMPARE(memo->Lines()->Strings(),
                 (QStringList{u"Channel 0\t200"_qs, u"Channel 1\t201"_qs}));
        QVERIFY(hint->isHidden());
        QVERIFY(m_prompts.isEmpty());

        button->click();
        QCOMPARE(button->Caption(), u"Start"_qs);
        QVERIFY(!host.SetSup->Calibrating());
        // Start is the button's handler again.
        button->click();
        QVERIFY(host.SetSup->Calibrating());
    }

    void shouldReportCardThatDoesNotAnswer()
    {
        // Card 0 is the one being calibrated here, so every channel reads "no response", the flag
        // stays true and a single prompt appears.
        qputenv("VORDRV_SIM_FAILING", "0");
        THost host(path());
        host.SetSup->Startup();
        tick(host.SetSup);
        auto *button = host.findChild<TButton *>(u"StartButton"_qs);
        button->click();
        tick(host.SetSup);
        QCOMPARE(host.findChild<TMemo *>(u"CalibMemo"_qs)->Lines()->Strings(),
                 (QStringList{u"Channel 0\tno response"_qs, u"Channel 1\tno response"_qs}));
        QCOMPARE(m_prompts, QStringList{u"Total A/D failure"_qs});
        // Cancel ended the run.
        QCOMPARE(button->Caption(), u"Start"_qs);
    }

    // The kit has a "Start" of its own, in its own words; the button of a run that ends gets back
    // the card's caption, and the hint that the first pass hid stands again.
    void shouldGiveRowItsOwnCaptionAndHintBack_data()
    {
        QTest::addColumn<QByteArray>("failing");
        // This run goes on until the button is clicked; in the other row the failing card 0 brings
        // up the box, whose Cancel ends the run within the tick.
        QTest::newRow("ended by Stop") << QByteArray();
        QTest::newRow("ended by Cancel after a total failure") << QByteArray("0");
    }

    void shouldGiveRowItsOwnCaptionAndHintBack()
    {
        QFETCH(QByteArray, failing);
        qputenv("VORDRV_SIM_FAILING", failing);
        KitWords kitWords;
        QCoreApplication::installTranslator(&kitWords);
        // A failed check returns early, and the guard removes the translator even then, so its
        // words cannot reach later tests. The host is declared after the guard and is therefore
        // destroyed before the removal.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&kitWords); });
        THost host(path());
        host.SetSup->Startup();
        tick(host.SetSup);
        auto *button = host.findChild<TButton *>(u"StartButton"_qs);
        auto *hint = host.findChild<TLabel *>(u"CalibHint"_qs);
        hint->show();

        button->click();
        tick(host.SetSup);
        QCOMPARE(m_prompts.size(), failing.isEmpty() ? 0 : 1);
        // Only a run that is still going shows the hidden hint and the stop caption; after Cancel
        // both have already been given back.
        if (failing.isEmpty()) {
            QVERIFY(hint->isHidden());
            // "Halt" proves that the translator is at work, so the "Start" checked below really is
            // the card's caption and not an untranslated one.
            QCOMPARE(button->Caption(), u"Halt"_qs);
            button->click();
        }
        QVERIFY(!host.SetSup->Calibrating());
        QCOMPARE(button->Caption(), u"Start"_qs);
        QVERIFY(!hint->isHidden());
    }

    void shouldRefuseRowMissingFromDescription()
    {
        // The exception comes out of the constructor, so a host with an incomplete row never
        // exists.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, THost(path(), "NoSuchHint"));
    }

    void shouldReportMissingDriver()
    {
        THost host(path());
        host.SetSup->Startup();
        QVERIFY(!VORDRV::DriverBound);
        // The handlers are called directly, without a run, to see what each gives when no driver
        // is bound: an empty card string, "no driver" with the flag left true, and no call of
        // beginPass.
        QCOMPARE(host.SetSupGetCardString(host.SetSup, 0), QString());
        bool itsAllBad = true;
        QCOMPARE(host.SetSupGetCalibString(host.SetSup, 0, itsAllBad), u"no driver"_qs);
        QVERIFY(itsAllBad);
        host.SetSupBeginCalib(host.SetSup);
        QVERIFY(host.passes.isEmpty());
    }

private:
    // All slots read the one file that initTestCase wrote; it goes away with m_dir.
    QString path() const { return m_dir.filePath(u"Host.form"_qs); }

    QTemporaryDir m_dir;
    QStringList m_prompts;
};

// THost and the test class both carry Q_OBJECT in this source file, so the code moc generates for
// them has to be included below their definitions.
OFFSCREEN_TEST_MAIN(tst_CardHostForm)
#include "tst_cardhostform.moc"
