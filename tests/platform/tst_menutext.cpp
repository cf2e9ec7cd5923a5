// SPDX-License-Identifier: MIT
#include "MenuText.h"
#include "TMainMenu.h"
#include "TabStops.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace SetupCtrls;

// Tests the helpers for captions, generated names and tab order. A caption loses its accelerator
// mark, including the Japanese style with the letter in parentheses; a generated name gets the
// first number not yet taken in its owner; and the search for a tab stop passes over widgets that
// the Tab key can't reach.
class tst_MenuText : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadCaptionWithoutAccelerator_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("plain");
        QTest::newRow("mark before a letter") << u"Base &Address"_qs << u"Base Address"_qs;
        QTest::newRow("mark first") << u"&Pull Up/Down"_qs << u"Pull Up/Down"_qs;
        QTest::newRow("no mark") << u"Option C"_qs << u"Option C"_qs;
        QTest::newRow("doubled: one ampersand") << u"Tom && Jerry"_qs << u"Tom & Jerry"_qs;
        // Read from the left, the first two ampersands give one, and the third marks B and is
        // dropped.
        QTest::newRow("doubled, then a mark") << u"A&&&B"_qs << u"A&B"_qs;
        QTest::newRow("last mark alone") << u"End&"_qs << u"End"_qs;
        QTest::newRow("Japanese form goes whole")
            << QString::fromUtf8("ベースアドレス(&A)") << QString::fromUtf8("ベースアドレス");
        QTest::newRow("Japanese form with a blank before it")
            << QString::fromUtf8("ファイル (&F)") << QString::fromUtf8("ファイル");
        QTest::newRow("Japanese form before an ellipsis")
            << QString::fromUtf8("開く(&O)...") << QString::fromUtf8("開く...");
        QTest::newRow("parenthesised ampersand stays") << u"Save (&&) now"_qs << u"Save (&) now"_qs;
        // More than one letter follows the mark, so the parentheses belong to the caption and
        // stay.
        QTest::newRow("parentheses around a word") << u"Size (&Large)"_qs << u"Size (Large)"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void shouldReadCaptionWithoutAccelerator()
    {
        QFETCH(QString, caption);
        QFETCH(QString, plain);
        QCOMPARE(MenuText::withoutAccelerator(caption), plain);
    }

    void shouldNameAfterFirstFreeNumber()
    {
        QObject owner;
        QCOMPARE(MenuText::freeName(owner, u"Settings"_qs), u"Settings1"_qs);
        auto *taken = new QObject(&owner);
        taken->setObjectName(u"Settings1"_qs);
        QCOMPARE(MenuText::freeName(owner, u"Settings"_qs), u"Settings2"_qs);

        QWidget form;
        auto *menu = new TMainMenu;
        // Without a parent the menu is its own owner.
        QCOMPARE(MenuText::owner(*menu), menu);
        menu->setParent(&form);
        QCOMPARE(MenuText::owner(*menu), &form);
    }

    void shouldFindFirstTabStopInside()
    {
        QWidget window;
        auto *before = new QPushButton(&window);
        auto *box = new QWidget(&window);
        auto *hidden = new QLineEdit(box);
        hidden->hide();
        auto *disabled = new QLineEdit(box);
        disabled->setEnabled(false);
        auto *label = new QWidget(box);
        auto *field = new QLineEdit(box);
        Q_UNUSED(before);
        Q_UNUSED(label);
        // The window is never shown, so a field that was hidden itself has to be told apart from
        // one whose window isn't up. The plain widget accepts no focus, which leaves field.
        QCOMPARE(firstTabStop(*box), field);
        // ClickFocus leaves out the Tab key, so the box has no stop left.
        field->setFocusPolicy(Qt::ClickFocus);
        QCOMPARE(firstTabStop(*box), nullptr);
        QCOMPARE(firstTabStop(window), before);
    }
};

OFFSCREEN_TEST_MAIN(tst_MenuText)
#include "tst_menutext.moc"
