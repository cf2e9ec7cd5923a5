#include "MessageBoxService.h"
#include "SetupCtrls.h"
#include "TBoardImage.h"
#include "TFont.h"
#include "THelpForm.h"
#include "TMainForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TPicture.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

class tst_MainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetupCtrls::registerClasses(); }

    void shouldBuildWindowFromItsDescription()
    {
        TMainForm form;
        QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
        QCOMPARE(form.Caption(), QStringLiteral("Setup"));
        QCOMPARE(form.Width(), 831);
        QCOMPARE(form.Height(), 645);
        QCOMPARE(form.Position(), Controls::poScreenCenter);
        QCOMPARE(form.WindowState(), Controls::wsMaximized);
        QCOMPARE(form.Color(), TColors::clWhite);
        QCOMPARE(form.Font()->Name(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(form.Font()->Height(), -11);
        QCOMPARE(form.Font()->Size(), 8);
        QCOMPARE(form.Menu(), form.MainMenu1);
        QCOMPARE(form.menuBar(), form.MainMenu1);
    }

    void shouldHaveFileAndHelpMenus()
    {
        TMainForm form;
        TMainMenu *menu = form.MainMenu1;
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
        QVERIFY(!form.Exit2->menu());
    }

    void shouldCarryPhotographOnBoardImage()
    {
        TMainForm form;
        TBoardImage *image = form.BoardImage1;
        QCOMPARE(image->parentWidget(), form.clientArea());
        QCOMPARE(image->geometry(), QRect(134, 202, 600, 220));
        QVERIFY(!image->AutoSize());
        QVERIFY(image->Stretch());
        QCOMPARE(image->Menu(), form.MainMenu1);
        QCOMPARE(image->Picture()->width(), 600);
        QCOMPARE(image->Picture()->height(), 220);
        QCOMPARE(image->Picture()->graphic()->className(), QByteArray("TJPEGImage"));
        QCOMPARE(image->AspectRatio(), 0.36666666666666664);
    }

    void shouldCloseOnExit()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Exit2->trigger();
        QVERIFY(!form.isVisible());
    }

    void shouldKeepCaptionWhenShown()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Setup"));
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
        QVERIFY(!supporter->UseCardNameB());
        QCOMPARE(supporter->Channels(), 8);
        QVERIFY(supporter->bSeries());
        QVERIFY(!supporter->OnGetCardString());
    }

    void shouldStartSupporterOnceAtFirstActivation()
    {
        QStringList reported;
        MessageBoxService::setAnswerer([&reported](const MessageBoxService::Request &request) {
            reported << request.text;
            return MessageBoxFlags::IDOK;
        });
        TMainForm form;
        QVERIFY(form.OnActivate());
        QVERIFY(!form.SetSup->HelpForm());
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        QVERIFY(!form.OnActivate());
        QVERIFY(form.SetSup->HelpForm());
        QCoreApplication::sendEvent(&form, &activate);
        const auto labels = form.clientArea()->findChildren<QLabel *>(u"HeaderLabel"_qs);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), u"TRN-36 Series Settings Program"_qs);
        QCOMPARE(form.findChildren<THelpForm *>().size(), 1);
        QCOMPARE(form.findChildren<TTechForm *>().size(), 1);
        QCOMPARE(form.Caption(), u"Setup"_qs);
        QTRY_VERIFY(form.SetSup->HelpForm()->isVisible());
        QVERIFY(reported.isEmpty());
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
        form.TechnicalSupport1->trigger();
        QVERIFY(tech->isVisible());
    }
};

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
