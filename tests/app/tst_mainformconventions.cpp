// SPDX-License-Identifier: MIT
#include "SetupCtrls.h"
#include "TMainForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TestMain.h"
#include "support/AboutDialog.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace SetupCtrls;

// What a desktop user expects of the main window beyond its own menus: Help > About, F1 for the
// help and Ctrl+Q to end.
class tst_MainFormConventions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the tests. The version is set to 7.8.9 so that the About
    // window test can tell that the text follows the application's version and is not a fixed
    // string.
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        QCoreApplication::setApplicationVersion(QStringLiteral("7.8.9"));
    }

    // The About entry is added on activation and not in the constructor, so the count goes from 2
    // to 4 (separator and About). Adding them again at the second activation would make it 6.
    void shouldAddAboutAfterASeparatorAtFirstActivation()
    {
        TMainForm form;
        QCOMPARE(form.Help1->count(), 2);
        activate(form);
        activate(form);
        QCOMPARE(form.Help1->count(), 4);
        QVERIFY(form.Help1->item(2)->isSeparator());
        TMenuItem *about = form.Help1->item(3);
        QCOMPARE(about->Caption(), QStringLiteral("&About"));
        QCOMPARE(form.Help1->item(0), form.Howtousethisprogram1);
        QCOMPARE(form.Help1->item(1), form.TechnicalSupport1);
    }

    void shouldShowVersionLicenceAndKitInAboutWindow()
    {
        TMainForm form;
        activate(form);
        QVERIFY(!form.findChild<AboutDialog *>());
        // Index 3 exists only once activate() has put the separator and About behind the two
        // entries the form starts with.
        form.Help1->item(3)->trigger();
        auto *about = form.findChild<AboutDialog *>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About TRN-36 Series Settings Program"));
        const QString details = about->findChild<QLabel *>(QStringLiteral("AboutDetails"))->text();
        QVERIFY2(details.contains(QStringLiteral("Version 7.8.9")), qPrintable(details));
        QVERIFY(details.contains(QStringLiteral("VORTA")));
        QVERIFY(details.contains(QStringLiteral("MIT License")));
        QVERIFY(details.contains(QStringLiteral("SetupCtrls component library")));
        QVERIFY(details.contains(QString::fromLatin1(qVersion())));
        QVERIFY(about->findChild<QPushButton *>(QStringLiteral("AboutQtButton")));

        // Closing only hides it; asking again shows the same window.
        about->close();
        QVERIFY(about->isHidden());
        form.Help1->item(3)->trigger();
        QCOMPARE(form.findChildren<AboutDialog *>().size(), 1);
        QVERIFY(about->isVisible());
    }

    void shouldOpenHelpWithF1AndEndWithCtrlQ()
    {
        TMainForm form;
        QCOMPARE(form.Howtousethisprogram1->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(form.Exit2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Showing the form brings the help window up without a key press. It is closed first, or
        // the F1 check below would pass on a window that was open already.
        THelpForm *help = form.SetSup->HelpForm();
        QTRY_VERIFY(help->isVisible());
        help->close();
        // A window shortcut fires only while its window is active, so the form is made active
        // again before each key.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(help->isVisible());
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form.isVisible());
    }

private:
    // Sends the activation event straight to the form, so a test can run what happens on
    // activation without showing a window or waiting for the window system.
    static void activate(TMainForm &form)
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
    }
};

OFFSCREEN_TEST_MAIN(tst_MainFormConventions)
#include "tst_mainformconventions.moc"
