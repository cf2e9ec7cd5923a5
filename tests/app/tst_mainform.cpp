// SPDX-License-Identifier: MIT
#include "MessageBoxService.h"
#include "SetupCtrls.h"
#include "TButton.h"
#include "TEdit.h"
#include "TFont.h"
#include "TMainForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TPicture.h"
#include "TestMain.h"
#include "address/TBaseAddress.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using namespace SetupCtrls;

namespace {
// Counts the Show events of the widget it watches.
class ShowCounter : public QObject
{
public:
    // Counting starts here, so a widget that is already visible begins at 0. Qt drops the filter
    // when this object is destroyed, so the counter may go before the widget it watches.
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // Returning false lets the event go on to the widget, so watching does not change how it
        // is shown.
        return false;
    }
};
} // namespace

// Builds a new TMainForm in each test and follows it through its stages: the components and values
// present right after construction, the Settings menu added at first paint, and the supporter with
// its help and support windows started at first activation. Tests that need a later stage bring it
// about themselves, by showing the form and waiting for exposure or by sending a WindowActivate
// event. Results that arrive through the event loop are awaited with the QTRY macros, the others
// are checked at once.
class tst_MainForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots, so the classes are registered before the first form is built.
    void initTestCase() { SetupCtrls::registerClasses(); }

    void shouldBuildWindowFromItsDescription()
    {
        TMainForm form;
        QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
        QCOMPARE(form.Caption(), QStringLiteral("Setup"));
        // The form is not shown here, so these are its stored bounds, which maximising has not yet
        // replaced.
        QCOMPARE(form.Width(), 831);
        QCOMPARE(form.Height(), 645);
        QCOMPARE(form.Position(), Controls::poScreenCenter);
        QCOMPARE(form.WindowState(), Controls::wsMaximized);
        QCOMPARE(form.Color(), TColors::clWhite);
        QCOMPARE(form.Font()->Name(), QStringLiteral("MS Sans Serif"));
        // Height and size describe the same font at 96 pixels per inch: 11 * 72 / 96 = 8.25, which
        // rounds to 8. The negative height means that it is measured without internal leading.
        QCOMPARE(form.Font()->Height(), -11);
        QCOMPARE(form.Font()->Size(), 8);
        // The same object has to serve as the form's menu and as the menu bar of the Qt main
        // window.
        QCOMPARE(form.Menu(), form.MainMenu1);
        QCOMPARE(form.menuBar(), form.MainMenu1);
    }

    void shouldHaveFileAndHelpMenus()
    {
        TMainForm form;
        TMainMenu *menu = form.MainMenu1;
        // Two entries, because the form has not been painted yet. The Settings entry comes between
        // them at first paint.
        QCOMPARE(menu->count(), 2);
        QCOMPARE(menu->item(0), form.File1);
        QCOMPARE(menu->item(1), form.Help1);
        QCOMPARE(form.File1->Caption(), QStringLiteral("&File"));
        QCOMPARE(form.File1->count(), 1);
        QCOMPARE(form.File1->item(0), form.Exit2);
        QCOMPARE(form.Exit2->Caption(), QStringLiteral("&Exit"));
        QCOMPARE(form.Help1->Caption(), QStringLiteral("&Help"));
        QCOMPARE(form.Help1->count(), 2);
        QCOMPARE(form.Help1->item(0)->Caption(), QStringLiteral("H&ow to use this program"));
        QCOMPARE(form.Help1->item(1)->Caption(), QStringLiteral("&Technical Support"));
        QVERIFY(form.File1->menu());
        // An entry without children has no drop-down menu, which is what makes Exit2 something to
        // trigger and not to open.
        QVERIFY(!form.Exit2->menu());
    }

    void shouldCarryPhotographOnBoardImage()
    {
        TMainForm form;
        TBoardImage *image = form.BoardImage1;
        QCOMPARE(image->parentWidget(), form.clientArea());
        // The control is exactly as large as the picture, 600 by 220, so stretching does not scale
        // it. The marker bounds in the next test are therefore also pixels of the photograph.
        QCOMPARE(image->geometry(), QRect(134, 202, 600, 220));
        QVERIFY(!image->AutoSize());
        QVERIFY(image->Stretch());
        QCOMPARE(image->Menu(), form.MainMenu1);
        QCOMPARE(image->Picture()->width(), 600);
        QCOMPARE(image->Picture()->height(), 220);
        QCOMPARE(image->Picture()->graphic()->className(), QByteArray("TJPEGImage"));
        // The ratio is height divided by width: 220 / 600 = 0.3666...
        QCOMPARE(image->AspectRatio(), 0.36666666666666664);
    }

    // Seven markers share three panels and three titles. The bounds are relative to the board
    // image, so BoardHighlight3 ends at 472 + 73 = 545, inside the width of 600.
    void shouldPlaceMarkersOnBoardImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("title");
        const QString pull = QStringLiteral("&Pull Up/Down");
        const QString option = QStringLiteral("Option C");
        QTest::newRow("Base") << "Base" << QRect(438, 108, 43, 26) << "BasePanel"
                              << "Base &Address";
        QTest::newRow("PullHighlightA")
            << "PullHighlightA" << QRect(7, 37, 17, 119) << "PullPanel" << pull;
        QTest::newRow("PullHighlightB")
            << "PullHighlightB" << QRect(134, 37, 19, 119) << "PullPanel" << pull;
        QTest::newRow("PullHighlightC")
            << "PullHighlightC" << QRect(255, 36, 18, 122) << "PullPanel" << pull;
        QTest::newRow("BoardHighlight1")
            << "BoardHighlight1" << QRect(384, 136, 17, 33) << "COSPanel" << option;
        QTest::newRow("BoardHighlight2")
            << "BoardHighlight2" << QRect(456, 136, 41, 25) << "COSPanel" << option;
        QTest::newRow("BoardHighlight3")
            << "BoardHighlight3" << QRect(472, 16, 73, 81) << "COSPanel" << option;
    }
    void shouldPlaceMarkersOnBoardImage()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, panel);
        QFETCH(QString, title);
        TMainForm form;
        // The search covers nested children, which is needed because the markers sit on the image
        // and not directly on the form.
        auto *marker = form.findChild<TBoardHighlight *>(name);
        QVERIFY(marker);
        QCOMPARE(marker->parentWidget(), form.BoardImage1);
        QCOMPARE(marker->geometry(), bounds);
        QCOMPARE(marker->RadioPanel()->objectName(), panel);
        QCOMPARE(marker->Title(), title);
        QCOMPARE(marker->HighlightType(), Highlight::htSettings);
        QVERIFY(marker->CreatePopup());
        // First does not depend on the marker being checked: Base is expected for each row.
        QCOMPARE(form.BoardImage1->First(), form.Base);
    }

    // The two panels that hold just text are only 8 and 7 pixels high in their stored bounds, and
    // these bounds are expected unchanged after the form is shown.
    void shouldKeepRadioPanelsHiddenWithTheirTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("line");
        QTest::newRow("BasePanel")
            << "BasePanel" << QRect(608, 40, 151, 113)
            << "Enter the base address(in hex, from 100 to 3F0) on the top and hit Enter; then "
               "set the card's address switch to match the one on the bottom.";
        QTest::newRow("PullPanel")
            << "PullPanel" << QRect(8, 104, 200, 8)
            << "Each of the ports on the TRN-36 can be accessed through these 50 pin headers. "
               "For the pin out information please consult your manual.";
        QTest::newRow("COSPanel")
            << "COSPanel" << QRect(216, 104, 362, 7)
            << "The card pictured does not include Option \"C\", Change-of-State.  If your "
               "board includes option \"C\", please select an IRQ by installing a jumper in the "
               "location shown for the IRQ you desire to use.";
    }
    void shouldKeepRadioPanelsHiddenWithTheirTexts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, line);
        TMainForm form;
        // A child of a hidden window counts as invisible whatever its own state, so the form must
        // be on screen for the visibility check below to mean something.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *panel = form.findChild<TRadioPanel *>(name);
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), form.clientArea());
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->geometry(), bounds);
        QCOMPARE(panel->BevelOuter(), TRadioPanel::bvNone);
        // Each text is a single entry in the list, however long it is, so a line break added to it
        // would fail here.
        QCOMPARE(panel->Lines()->Strings(), QStringList{line});
    }

    void shouldHoldReferencesToItsComponents()
    {
        TMainForm form;
        // Pairs each member with the object name it must carry, which catches a member that points
        // to the wrong component of the same type, such as two swapped highlights. A renamed
        // component needs its string here changed too.
        const QList<QPair<QObject *, const char *>> references{
            {form.BasePanel, "BasePanel"},
            {form.BaseBA, "BaseBA"},
            {form.BaseEdit, "BaseEdit"},
            {form.Base, "Base"},
            {form.PullHighlightA, "PullHighlightA"},
            {form.PullHighlightB, "PullHighlightB"},
            {form.PullHighlightC, "PullHighlightC"},
            {form.PullPanel, "PullPanel"},
            {form.BoardHighlight1, "BoardHighlight1"},
            {form.BoardHighlight2, "BoardHighlight2"},
            {form.BoardHighlight3, "BoardHighlight3"},
            {form.COSPanel, "COSPanel"},
        };
        for (const auto &[component, name] : references)
            QCOMPARE(component->objectName(), QString::fromLatin1(name));
    }

    // The settings entries come from the markers' titles, one for each different title. That makes
    // three entries for seven markers, in the order Base, pull markers, board highlights.
    void shouldAddSettingsMenuAtFirstPaint()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The entry is added during painting, which may come after the window is exposed, so the
        // count is retried until it reaches 3.
        QTRY_COMPARE(form.MainMenu1->count(), 3);
        TMenuItem *settings = form.MainMenu1->item(1);
        QCOMPARE(settings->Caption(), QStringLiteral("&Settings"));
        // Settings is inserted at index 1 and pushes Help from 1 to 2, so code that finds a menu
        // by index must allow for the shift.
        QCOMPARE(form.MainMenu1->item(2), form.Help1);
        QTRY_COMPARE(settings->count(), 3);
        QCOMPARE(settings->item(0)->Caption(), QStringLiteral("Base &Address"));
        QCOMPARE(settings->item(1)->Caption(), QStringLiteral("&Pull Up/Down"));
        QCOMPARE(settings->item(2)->Caption(), QStringLiteral("Option C"));
    }

    void shouldTurnTypedAddressIntoSwitchSetting()
    {
        TMainForm form;
        QCOMPARE(form.BaseBA->parentWidget(), form.BasePanel);
        QCOMPARE(form.BaseEdit->parentWidget(), form.BasePanel);
        QCOMPARE(form.BaseBA->BaseAddressStr(), QStringLiteral("200"));
        QCOMPARE(form.BaseBA->Orientation(), AddressSwitch::otDown);
        // The panel starts hidden, and a field inside a hidden panel cannot take the focus
        // requested below.
        form.BasePanel->show();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.BaseEdit->setFocus();
        // With the old 200 selected, the first typed digit replaces it.
        form.BaseEdit->selectAll();
        // The x is dropped and c becomes C. Enter then reads 2C3 as 707, and 88.375 rounds to 88,
        // which is 2C0. This shows that the form's own field is wired to the entry rules and to
        // its drawing.
        QTest::keyClicks(form.BaseEdit, QStringLiteral("2cx3"));
        QCOMPARE(form.BaseEdit->text(), QStringLiteral("2C3"));
        QTest::keyClick(form.BaseEdit, Qt::Key_Return);
        QCOMPARE(form.BaseEdit->text(), QStringLiteral("2C0"));
        QCOMPARE(form.BaseBA->BaseAddressStr(), QStringLiteral("2C0"));
    }

    void shouldCloseOnExit()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Closing happens within the trigger call, so the result is checked without waiting.
        form.Exit2->trigger();
        QVERIFY(!form.isVisible());
    }

    void shouldKeepCaptionWhenShown()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Setup"));
        // The window state is a set of flags, so the maximised bit is tested on its own and others
        // may be set beside it.
        QVERIFY(form.windowState() & Qt::WindowMaximized);
    }

    void shouldGiveSupporterItsValues()
    {
        TMainForm form;
        TSetupSupporter *supporter = form.SetSup;
        QCOMPARE(supporter->parent(), &form);
        QCOMPARE(supporter->CompanyName(), u"VORTA"_qs);
        QCOMPARE(supporter->CardNameA(), u"TRN-36"_qs);
        QCOMPARE(supporter->CardNameB(), u"TRN36Q"_qs);
        QVERIFY(supporter->CallHow().contains(u"555"_qs));
        QVERIFY(supporter->MultiPort());
        QVERIFY(supporter->ChangeButtons());
        // With this off, the first card name applies, and the header checked in the next test
        // reads TRN-36.
        QVERIFY(!supporter->UseCardNameB());
        QCOMPARE(supporter->Channels(), 8);
        QVERIFY(supporter->bSeries());
        QVERIFY(!supporter->OnGetCardString());
    }

    // The form's activation handler is set at construction and is gone after its first run. That
    // is what keeps a second activation from building another header, help window or support
    // window.
    void shouldStartSupporterOnceAtFirstActivation()
    {
        QStringList reported;
        // Answers message boxes in code, so that none can block the run, and notes their texts so
        // that the test can check that none appeared.
        MessageBoxService::setAnswerer([&reported](const MessageBoxService::Request &request) {
            reported << request.text;
            return MessageBoxFlags::IDOK;
        });
        TMainForm form;
        QVERIFY(form.OnActivate());
        QVERIFY(!form.SetSup->HelpForm());
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the event before it returns, so the handler has finished when the
        // next line runs. The form need not be shown for this.
        QCoreApplication::sendEvent(&form, &activate);
        QVERIFY(!form.OnActivate());
        QVERIFY(form.SetSup->HelpForm());
        // The counts of 1 below are taken after this second event, so a repeated start would show
        // up as 2.
        QCoreApplication::sendEvent(&form, &activate);
        const auto labels = form.clientArea()->findChildren<QLabel *>(u"HeaderLabel"_qs);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), u"TRN-36 Series Settings Program"_qs);
        QCOMPARE(form.findChildren<THelpForm *>().size(), 1);
        QCOMPARE(form.findChildren<TTechForm *>().size(), 1);
        QCOMPARE(form.Caption(), u"Setup"_qs);
        // The help window exists as soon as the event is handled but becomes visible later, hence
        // the retry.
        QTRY_VERIFY(form.SetSup->HelpForm()->isVisible());
        QVERIFY(reported.isEmpty());
        // The answerer holds a reference to the local list, so it must be removed before the list
        // goes out of scope.
        MessageBoxService::setAnswerer({});
    }

    void shouldShowWindowsFromHelpMenu()
    {
        TMainForm form;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        THelpForm *help = form.SetSup->HelpForm();
        TTechForm *tech = form.SetSup->TechForm();
        QTRY_VERIFY(help->isVisible());
        const QString text = help->HelpRich->toPlainText();
        // Closing hides the window without deleting it. The pointer stays valid, and the menu
        // entry shows the same object with the same text.
        help->close();
        QVERIFY(help->isHidden());
        form.Howtousethisprogram1->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(help->HelpRich->toPlainText(), text);

        QVERIFY(tech->isHidden());
        form.TechnicalSupport1->trigger();
        QVERIFY(tech->isVisible());
        QVERIFY(tech->TechMemo->toPlainText().contains(u"VORTA stands ready"_qs));
        tech->close();
        QVERIFY(tech->isHidden());
        // Triggered a second time because showing the window after it was closed is a separate
        // case from showing it for the first time.
        form.TechnicalSupport1->trigger();
        QVERIFY(tech->isVisible());
    }

    void shouldLeaveShownHelpWindowAsItIsWhenChosenAgain()
    {
        TMainForm form;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        THelpForm *help = form.SetSup->HelpForm();
        QTRY_VERIFY(help->isVisible());
        // Waits until the window is on screen, so that its initial placement does not disturb the
        // move below.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        // Moves the window off its starting place. If the menu entry placed it anew, the geometry
        // comparison would notice.
        help->move(help->pos() + QPoint(13, 17));
        const QRect bounds = help->geometry();
        const QString text = help->HelpRich->toPlainText();
        // Created after the window is visible, so a count above 0 could only come from the menu
        // entry showing it again.
        ShowCounter counter(help);
        form.Howtousethisprogram1->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(counter.shows, 0);
        QCOMPARE(help->geometry(), bounds);
        QCOMPARE(help->HelpRich->toPlainText(), text);
    }

    void shouldShowHelpWindowAgainAfterStartHidIt()
    {
        TMainForm form;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        THelpForm *help = form.SetSup->HelpForm();
        QTRY_VERIFY(help->isVisible());
        // Start hides the help window and opens the popup of Base, the marker that First returns
        // for the board image.
        QTest::mouseClick(help->StartButton, Qt::LeftButton);
        QVERIFY(help->isHidden());
        // The pointer is tested before use, so a missing popup fails the check and does not crash
        // the run.
        QVERIFY(form.Base->Popup() && form.Base->Popup()->isVisible());
        // Being hidden by Start must leave the window as reusable as being closed does.
        form.Howtousethisprogram1->trigger();
        QVERIFY(help->isVisible());
    }
};

OFFSCREEN_TEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
