// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "MessageBoxService.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TMainForm.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TestMain.h"
#include "TextClipping.h"
#include "Translations.h"
#include "board/TPopupForm.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"

#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

using namespace SetupCtrls;

// Every text the settings program shows, in the language of the environment's locale, whole:
// the main window with its menus, each instructions window, the help, support and About windows.
// CTest runs it once for each language the program is translated into.
class tst_Clipping : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the catalogue, the classes and the answerer are in
    // place before a form is built.
    void initTestCase()
    {
        Translations::load(u"setup-utility"_qs);
        SetupCtrls::registerClasses();
        // Each request for a message box is answered with OK from code; a modal box would wait for
        // a click that nobody makes during a test run.
        MessageBoxService::setAnswerer(
            [](const MessageBoxService::Request &) { return MessageBoxFlags::IDOK; });
    }

    // The check itself, on a window whose texts are too long for their controls or its size.
    void shouldFindTextsCutOff()
    {
        // Two controls have room for their captions and must not be reported. Three are too narrow
        // for theirs. EdgeLabel is wide enough itself but runs from 200 to 400 in a form 260 wide,
        // so there it is the window that cuts the text. In the form's text #252 is the character
        // ü, and the & marks the access key.
        TForm form;
        FormReader::read(&form, "object F: TForm\n"
                                "  Width = 260\n"
                                "  Height = 160\n"
                                "  object FitLabel: TLabel\n"
                                "    Left = 8\n"
                                "    Top = 8\n"
                                "    Width = 120\n"
                                "    Height = 16\n"
                                "    Caption = 'Base address'\n"
                                "  end\n"
                                "  object LongLabel: TLabel\n"
                                "    Left = 8\n"
                                "    Top = 28\n"
                                "    Width = 60\n"
                                "    Height = 16\n"
                                "    Caption = 'Basisadresse der Karte'\n"
                                "  end\n"
                                "  object LongButton: TButton\n"
                                "    Left = 8\n"
                                "    Top = 50\n"
                                "    Width = 58\n"
                                "    Height = 25\n"
                                "    Caption = '&Zur'#252'ck zum vorigen Schritt'\n"
                                "  end\n"
                                "  object FitButton: TButton\n"
                                "    Left = 100\n"
                                "    Top = 50\n"
                                "    Width = 58\n"
                                "    Height = 25\n"
                                "    Caption = '&Done'\n"
                                "  end\n"
                                "  object LongCheck: TCheckBox\n"
                                "    Left = 8\n"
                                "    Top = 80\n"
                                "    Width = 80\n"
                                "    Height = 20\n"
                                "    Caption = 'Eine fehlerhafte Karte simulieren'\n"
                                "  end\n"
                                "  object EdgeLabel: TLabel\n"
                                "    Left = 200\n"
                                "    Top = 110\n"
                                "    Width = 200\n"
                                "    Height = 16\n"
                                "    Caption = 'Beyond the window'\n"
                                "  end\n"
                                "end\n");
        // The check covers shown controls only, so the form has to be on the screen before it is
        // searched.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList found;
        for (const TextClipping::Clipped &clipped : TextClipping::inWindow(&form))
            found << clipped.control;
        // The whole list is compared, in the order of the form's text: a missed control fails the
        // test, and so does a false report of FitLabel or FitButton.
        QCOMPARE(found, (QStringList{u"F/LongLabel"_qs, u"F/LongButton"_qs, u"F/LongCheck"_qs,
                                     u"F/EdgeLabel"_qs}));
    }

    // A status bar's line is whole, or shortened with "…" and whole where the pointer and a
    // screen reader find it.
    void shouldFindStatusLinesCutOff_data()
    {
        // The column elided chooses a label with a shortened text instead of a plain message; tip
        // and description say where the whole line is put as well; reported is the outcome
        // expected.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("elided");
        QTest::addColumn<bool>("tip");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("reported");
        const QString longLine = u"Clashes with the game port; free: 1F8, 208"_qs;
        QTest::newRow("a message that fits") << u"Ready"_qs << false << false << false << false;
        QTest::newRow("a message cut off") << longLine << false << false << false << true;
        QTest::newRow("elided, whole in tooltip and description")
            << longLine << true << true << true << false;
        // The tooltip alone is not enough: this row expects a report, and only the row with both
        // the tooltip and the description passes without one.
        QTest::newRow("elided, whole in the tooltip only")
            << longLine << true << true << false << true;
        QTest::newRow("elided, whole nowhere") << longLine << true << false << false << true;
    }
    // Builds a status bar narrower than its window, fills it in one of two ways and compares only
    // whether something was reported, not what.
    void shouldFindStatusLinesCutOff()
    {
        QFETCH(QString, line);
        QFETCH(bool, elided);
        QFETCH(bool, tip);
        QFETCH(bool, description);
        QFETCH(bool, reported);
        QWidget window;
        window.setObjectName(u"W"_qs);
        window.resize(200, 60);
        auto *status = new QStatusBar(&window);
        status->setObjectName(u"Status"_qs);
        // A size grip would take part of the bar's 120 pixels and so change how much of the line
        // fits.
        status->setSizeGripEnabled(false);
        // The bar ends at 120 in a window 200 wide, so it is the bar, not the window's edge, that
        // limits the text.
        status->setGeometry(0, 40, 120, 19);
        if (elided) {
            auto *label = new QLabel(status);
            label->setObjectName(u"Line"_qs);
            // With Ignored the layout disregards the width the label's text asks for and gives the
            // label the room there is.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            status->addWidget(label, 1);
            // Shortened to 100 pixels, less than the bar's 120, so that the short text itself has
            // room and a report can come only from the whole line not being found.
            label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, 100));
            // Guards the row itself: in a font narrow enough for the whole line nothing would be
            // shortened, and the row would test something else.
            QVERIFY(label->text().endsWith(u'…'));
        } else {
            status->showMessage(line);
        }
        // Tooltip and description are set on the bar, not on the label inside it, so the elided
        // rows also cover looking them up in the holder of a control.
        if (tip)
            status->setToolTip(line);
        if (description)
            status->setAccessibleDescription(line);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<TextClipping::Clipped> clipped = TextClipping::inWindow(&window);
        // The two sides must differ: a row to be reported needs a list with entries, the others an
        // empty one. On failure the message describes what was found.
        QVERIFY2(clipped.isEmpty() != reported, qPrintable(TextClipping::describe(clipped)));
    }

    // Alt and a letter reach one entry only, in the menu bar and in each menu.
    void shouldGiveEveryMenuEntryItsOwnKey()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The menu bar gets its third entry only after the form has painted, so the test waits for
        // it; read earlier, the actions would lack a menu.
        QTRY_COMPARE(form.MainMenu1->count(), 3);
        QTRY_VERIFY(form.findChild<TMenuItem *>(u"About1"_qs));
        // The first list is the menu bar's own entries; one list follows for each entry that opens
        // a menu. Menus nested deeper are not collected.
        QList<QList<QAction *>> menus{form.menuBar()->actions()};
        for (QAction *entry : form.menuBar()->actions())
            if (entry->menu())
                menus << entry->menu()->actions();
        for (const QList<QAction *> &entries : menus) {
            // Starts empty for each list, since the same letter may serve in two different menus
            // without a clash.
            QHash<QString, QString> taken;
            for (const QAction *entry : entries) {
                // The letter after the & becomes a key sequence: "&Settings" gives Alt+S.
                const QString key = QKeySequence::mnemonic(entry->text()).toString();
                // Separators and entries without an & have no key. Without this step the second of
                // them would count as a clash with the first.
                if (key.isEmpty())
                    continue;
                QVERIFY2(!taken.contains(key), qPrintable(taken.value(key) + u" and "_qs +
                                                          entry->text() + u" share "_qs + key));
                taken.insert(key, entry->text());
            }
        }
    }

    // Gathers the cut texts of all windows into one list and checks it once at the end, so that a
    // single run names every text to shorten rather than just the first.
    void shouldShowEveryTextWhole()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The help window appears some time after the main form, so its pointer is tested before
        // its visibility, and both are tried again until they hold.
        QTRY_VERIFY(form.SetSup->HelpForm() && form.SetSup->HelpForm()->isVisible());
        QList<TextClipping::Clipped> clipped = TextClipping::inWindow(&form);
        clipped += TextClipping::inMenus(form.menuBar());
        clipped += TextClipping::inWindow(form.SetSup->HelpForm());

        // The "&Settings" menu, added at the first paint, opens each instructions window.
        QTRY_COMPARE(form.MainMenu1->count(), 3);
        // Index 1 is the settings menu only once all three entries are there, hence the wait
        // before it.
        TMenuItem *settings = form.MainMenu1->item(1);
        // With an empty menu the loop below would check nothing and the test would still pass.
        QVERIFY(settings->count() > 0);
        QList<TPopupForm *> seen;
        for (int i = 0; i < settings->count(); ++i) {
            settings->item(i)->trigger();
            // Each entry keeps its window open: the new one is the one not seen yet.
            QList<TPopupForm *> opened;
            // Searches all popups below the form at each turn, leaving out hidden ones and those
            // met in earlier turns.
            for (TPopupForm *popup : form.findChildren<TPopupForm *>())
                if (popup->isVisible() && !seen.contains(popup))
                    opened << popup;
            // None would mean the entry opened nothing, and with two it would be unclear which to
            // check. It also guards the calls of first() that follow.
            QCOMPARE(opened.size(), 1);
            seen << opened.first();
            QVERIFY(QTest::qWaitForWindowExposed(opened.first()));
            clipped += TextClipping::inWindow(opened.first());
        }

        form.TechnicalSupport1->trigger();
        clipped += TextClipping::inWindow(form.SetSup->TechForm());
        // Calls the handler directly instead of triggering the menu entry; the null argument
        // stands in for a sender.
        form.About1Click(nullptr);
        auto *about = form.findChild<QDialog *>(u"AboutDialog"_qs);
        QVERIFY(about && about->isVisible());
        clipped += TextClipping::inWindow(about);
        QVERIFY2(clipped.isEmpty(), qPrintable(TextClipping::describe(clipped)));
    }
};

OFFSCREEN_TEST_MAIN(tst_Clipping)
#include "tst_clipping.moc"
