// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "MessageBoxService.h"
#include "ScreenAccess.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TestMain.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimerEvent>

using namespace SetupCtrls;

namespace {

// A card's main window as its form description makes it, the supporter started as at the
// window's first activation.
struct Card
{
    // The given lines land inside the SetSup object, between CallHow and its end, so they must be
    // whole property lines closed by a newline. Without that newline the last property would run
    // into the closing "end".
    explicit Card(const QByteArray &supporterLines)
    {
        FormReader::read(&window, "object CardForm: TForm\n"
                                  "  object SetSup: TSetupSupporter\n"
                                  "    CompanyName = 'VORTA'\n"
                                  "    CardNameA = 'RLY-16'\n"
                                  "    CallHow = 'at (555) 555-0100'\n" +
                                      supporterLines +
                                      "  end\n"
                                      "end\n");
        supporter = window.findChild<TSetupSupporter *>(u"SetSup"_qs);
        // Startup runs only after the whole description is read, so the texts given there are
        // already set. The name looked up above must stay the same as in the description.
        supporter->Startup();
    }
    // Returns the text as the rich edit holds it after loading, with no RTF marks left and
    // paragraphs parted by newlines.
    QString helpShown() const
    {
        supporter->HelpForm()->show();
        return supporter->HelpForm()->HelpRich->toPlainText();
    }
    QString supportShown() const
    {
        supporter->TechForm()->show();
        return supporter->TechForm()->TechMemo->toPlainText();
    }
    // The prompt after a pass in which every channel failed.
    MessageBoxService::Request failurePrompt() const
    {
        // If no prompt comes up, this is returned as constructed and the callers' comparisons
        // fail. If several come up, the last one wins.
        MessageBoxService::Request asked;
        MessageBoxService::setAnswerer([&asked](const MessageBoxService::Request &request) {
            asked = request;
            return int(MessageBoxFlags::IDCANCEL);
        });
        // An empty string is the answer for a channel that could not be calibrated. Giving it for
        // every channel makes the pass end in the failure prompt.
        supporter->setOnGetCalibString([](QObject *, quint8, bool &) { return QString(); });
        // The help window's tick first, then a pass.
        QObject *timerWindow = supporter->findChild<QObject *>(u"TimerWindow"_qs);
        supporter->SetCalibrating(true);
        // Two ticks are needed because the first one is spent on the help window. sendEvent
        // delivers at once, so the prompt has been answered and recorded by the time the loop
        // ends, without running the event loop.
        for (int tick = 0; tick < 2; ++tick) {
            QTimerEvent event(0);
            QCoreApplication::sendEvent(timerWindow, &event);
        }
        // The answerer holds a reference to the local request, so it must be removed before this
        // method returns. Left in place, a later prompt would write to a variable that is gone.
        MessageBoxService::setAnswerer({});
        return asked;
    }

    // The supporter is a QObject child of this window, so the pointer below is good for as long as
    // the Card lives.
    TForm window;
    TSetupSupporter *supporter;
};

} // namespace

// A card's own help document, support text and calibration failure prompt, set in its form
// description in place of the built-in ones.
class tst_OwnTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The form descriptions name their classes as text, so the classes must be registered
        // before the first Card is read.
        SetupCtrls::registerClasses();
        ScreenAccess::setScreenRectOverride(QRect(0, 0, 800, 600));
    }

    void shouldShowOwnHelpDocument_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("shown");
        // A row holds only the quoted strings of the list. The test itself adds the property name
        // and the parentheses. A \par in the document becomes the newline in the expected text.
        QTest::newRow("one line") << QByteArray(R"('{\rtf1\ansi Relay card help\par Second}')")
                                  << u"Relay card help\nSecond"_qs;
        // Line breaks in RTF are layout, not content.
        QTest::newRow("lines") << QByteArray(R"('{\rtf1\ansi{\b RLY-16}' ' help}')")
                               << u"RLY-16 help"_qs;
        // In a form description #233 is a character by its decimal code and #$2192 one by its
        // hexadecimal code. Written directly against the quoted pieces, they join them into one
        // string, here giving é and an arrow inside the RTF.
        QTest::newRow("beyond ASCII")
            << QByteArray(R"('{\rtf1\ansi R'#233'glage '#$2192' relais}')")
            << u"R\u00e9glage \u2192 relais"_qs;
        // A document that takes no fallback characters still shows no question mark.
        QTest::newRow("no fallback")
            << QByteArray(R"('{\rtf1\ansi\uc0 Caf'#233'}')") << u"Caf\u00e9"_qs;
    }

    void shouldShowOwnHelpDocument()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, shown);
        const Card card("    HelpDocument.Strings = (\n" + lines + ")\n");
        QCOMPARE(card.helpShown(), shown);
    }

    void shouldShowOwnSupportText()
    {
        // The empty string in the middle must survive as an empty line: the three strings give two
        // newlines in a row between the sentences, and none at the end.
        const Card card("    SupportText.Strings = (\n"
                        "      'Call the relay desk.'\n"
                        "      ''\n"
                        "      'Have the RLY-16 manual at hand.')\n");
        QCOMPARE(card.supportShown(),
                 u"Call the relay desk.\n\nHave the RLY-16 manual at hand."_qs);
    }

    void shouldAskWithOwnFailureText()
    {
        // A doubled quote inside a quoted string stands for one apostrophe, so card''s is read as
        // card's.
        const Card card("    CalibFailureCaption = 'No relay answered'\n"
                        "    CalibFailureText = 'Check the relay card''s base address.'\n");
        const MessageBoxService::Request asked = card.failurePrompt();
        QCOMPARE(asked.caption, u"No relay answered"_qs);
        QCOMPARE(asked.text, u"Check the relay card's base address."_qs);
        QCOMPARE(asked.flags, 0x50135u);
    }

    // A card that sets none of them shows exactly what the built-in texts make of its names.
    void shouldKeepBuiltInTextsByDefault()
    {
        // MultiPort is set because it bears on the help document, yet it is none of the own texts.
        // The names and flags passed to helpDocument below have to match what this Card's
        // description sets.
        const Card card("    MultiPort = True\n");
        QCOMPARE(card.supporter->helpDocumentShown(),
                 THelpForm::helpDocument(u"VORTA"_qs, u"RLY-16"_qs, true, true, false));
        QCOMPARE(card.supporter->supportTextShown(),
                 TTechForm::supportText(u"VORTA"_qs, u"at (555) 555-0100"_qs));

        // The same document is put into a help form built directly, outside the supporter. Plain
        // text is compared first because its difference is easy to read, then HTML, which also
        // catches a change in formatting alone.
        TForm reference;
        auto *help = new THelpForm(
            &reference, THelpForm::helpDocument(u"VORTA"_qs, u"RLY-16"_qs, true, true, false));
        help->show();
        QCOMPARE(card.helpShown(), help->HelpRich->toPlainText());
        card.supporter->HelpForm()->show();
        QCOMPARE(card.supporter->HelpForm()->HelpRich->toHtml(), help->HelpRich->toHtml());

        // This comes last because failurePrompt replaces the calibration handler and starts a
        // calibration on the same supporter.
        const MessageBoxService::Request asked = card.failurePrompt();
        QCOMPARE(asked.caption, u"Total A/D failure"_qs);
        QCOMPARE(asked.text, u"Total A/D failure. The card may not be installed, or it may be "
                             "installed at a different base address."_qs);
    }
};

OFFSCREEN_TEST_MAIN(tst_OwnTexts)
#include "tst_owntexts.moc"
