// SPDX-License-Identifier: MIT
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TestMain.h"

#include <QMenu>
#include <QTest>

using namespace SetupCtrls;

// Tests menu entries alone and inside a menu bar: where inserted entries land, what a click does,
// how shortcut codes become key sequences and how a dash caption turns into a separator. The
// entries are driven through trigger() and Click() without showing a menu, and results are read
// back partly through QAction members such as text(), menu() and shortcut().
class tst_MenuItem : public QObject
{
    Q_OBJECT

private slots:
    void shouldGrowDropDownForChildEntries()
    {
        TMainMenu bar;
        auto *file = new TMenuItem;
        file->setCaption(QStringLiteral("&File"));
        bar.insertComponent(file);
        QVERIFY(!file->menu());
        auto *exit = new TMenuItem;
        auto *open = new TMenuItem(file);
        file->insertComponent(exit);
        file->insert(0, open);
        QVERIFY(file->menu());
        // The first child came in through insertComponent(), which also made file its parent, and
        // the second went to index 0 although it already had that parent; a count of two shows
        // that neither was added twice.
        QCOMPARE(file->count(), 2);
        QCOMPARE(file->item(0), open);
        QCOMPARE(file->item(1), exit);
        QCOMPARE(bar.item(0), file);
        QCOMPARE(exit->parent(), file);
    }

    void shouldInsertTopLevelEntriesAtIndex()
    {
        TMainMenu bar;
        auto *file = new TMenuItem(&bar);
        auto *help = new TMenuItem(&bar);
        auto *settings = new TMenuItem(&bar);
        bar.add(file);
        bar.add(help);
        bar.insert(1, settings);
        QCOMPARE(bar.count(), 3);
        QCOMPARE(bar.item(1), settings);
        QCOMPARE(bar.item(2), help);
    }

    void shouldKeepCheckMarkWhenChosen()
    {
        // The program decides what a chosen entry's check mark becomes, not the toolkit.
        TMenuItem item;
        // A checkable QAction flips itself before it signals the click, so the mark is sampled
        // inside the handler as well as afterwards.
        bool checkedWhenClicked = false;
        item.setOnClick([&](QObject *) { checkedWhenClicked = item.Checked(); });
        item.setChecked(true);
        item.trigger();
        QVERIFY(checkedWhenClicked);
        QVERIFY(item.Checked());
        item.setChecked(false);
        item.trigger();
        QVERIFY(!checkedWhenClicked);
        QVERIFY(!item.Checked());
    }

    void shouldPassItselfToClickHandler()
    {
        TMenuItem item;
        QObject *sender = nullptr;
        int clicks = 0;
        item.setOnClick([&](QObject *s) {
            sender = s;
            ++clicks;
            // The handler removes itself while it runs, after its last use of the counters; the
            // later Click() then finds none, so the count stays at 1.
            item.setOnClick({});
        });
        item.trigger();
        item.Click();
        QCOMPARE(sender, &item);
        QCOMPARE(clicks, 1);
    }

    void shouldTurnShortCutCodeIntoKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("none") << 0 << QKeySequence();
        QTest::newRow("F1") << 112 << QKeySequence(Qt::Key_F1);
        QTest::newRow("F12") << 123 << QKeySequence(Qt::Key_F12);
        // 16465 is 0x4051: the Ctrl bit 0x4000 plus 0x51, the code of Q. Shift is 0x2000 and Alt
        // 0x8000, so 0x6000 below means Shift and Ctrl.
        QTest::newRow("Ctrl+Q") << 16465 << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("Shift+Ctrl+S")
            << (0x6000 | 'S') << QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S);
        QTest::newRow("Alt+F4") << (0x8000 | 0x73) << QKeySequence(Qt::ALT | Qt::Key_F4);
        QTest::newRow("Ctrl+1") << (0x4000 | '1') << QKeySequence(Qt::CTRL | Qt::Key_1);
        QTest::newRow("Delete") << 0x2E << QKeySequence(Qt::Key_Delete);
        QTest::newRow("Ctrl+Home") << (0x4000 | 0x24) << QKeySequence(Qt::CTRL | Qt::Key_Home);
        QTest::newRow("Down") << 0x28 << QKeySequence(Qt::Key_Down);
        QTest::newRow("Escape") << 0x1B << QKeySequence(Qt::Key_Escape);
        QTest::newRow("unknown key code") << (0x4000 | 0xBA) << QKeySequence();
    }
    void shouldTurnShortCutCodeIntoKeys()
    {
        QFETCH(int, code);
        QFETCH(QKeySequence, keys);
        TMenuItem item;
        // setProperty() returns false for an undeclared property, so this also proves that
        // ShortCut is declared. An unknown key keeps its code but gives an empty sequence.
        QVERIFY(item.setProperty("ShortCut", code));
        QCOMPARE(item.ShortCut(), code);
        QCOMPARE(item.shortcut(), keys);
    }

    void shouldMakeDashCaptionASeparator()
    {
        TMenuItem item;
        item.setCaption(QStringLiteral("-"));
        QVERIFY(item.isSeparator());
        // The caption survives while the action's text is emptied, and a later ordinary caption
        // undoes the separator.
        QCOMPARE(item.Caption(), QStringLiteral("-"));
        QVERIFY(item.text().isEmpty());
        item.setCaption(QStringLiteral("&About"));
        QVERIFY(!item.isSeparator());
        QCOMPARE(item.text(), QStringLiteral("&About"));
    }
};

OFFSCREEN_TEST_MAIN(tst_MenuItem)
#include "tst_menuitem.moc"
