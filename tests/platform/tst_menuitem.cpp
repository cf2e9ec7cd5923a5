#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TestMain.h"

#include <QMenu>
#include <QTest>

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
            item.setOnClick({});
        });
        item.trigger();
        item.Click();
        QCOMPARE(sender, &item);
        QCOMPARE(clicks, 1);
    }
};

OFFSCREEN_TEST_MAIN(tst_MenuItem)
#include "tst_menuitem.moc"
