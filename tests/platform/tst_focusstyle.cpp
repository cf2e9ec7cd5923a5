// SPDX-License-Identifier: MIT
#include "FocusStyle.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TestMain.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace SetupCtrls;

namespace {
QColor ringColour(const QWidget &widget)
{
    return widget.palette().color(QPalette::Active, QPalette::Highlight).darker(130);
}

// The share of the pixels of the 2-pixel band along the inside of `band` that have the ring's
// colour, in per mille.
int ringShare(const QImage &image, const QRect &band, const QColor &colour)
{
    int ring = 0;
    int all = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const bool edge = x - band.left() < 2 || band.right() - x < 2 || y - band.top() < 2 ||
                              band.bottom() - y < 2;
            if (!edge)
                continue;
            ++all;
            ring += image.pixel(x, y) == colour.rgb();
        }
    }
    return all ? 1000 * ring / all : 0;
}

int ringPixels(const QImage &image, const QColor &colour)
{
    int ring = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ring += image.pixel(x, y) == colour.rgb();
    }
    return ring;
}

using Make = std::function<QWidget *(QWidget *parent)>;
} // namespace

class tst_FocusStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FocusStyle::install(); }

    void shouldRingWhatHasTheKeysHoweverTheyCame_data()
    {
        QTest::addColumn<Make>("make");
        // Where the ring goes: along the control's edge, or around a check box's label.
        QTest::addColumn<bool>("aroundLabel");
        QTest::newRow("button") << Make([](QWidget *parent) {
            auto *button = new TButton(parent);
            button->setCaption(QStringLiteral("Start"));
            return button;
        }) << false;
        QTest::newRow("default button") << Make([](QWidget *parent) {
            auto *button = new TButton(parent);
            button->setCaption(QStringLiteral("Start"));
            button->setDefault(true);
            return button;
        }) << false;
        QTest::newRow("check box") << Make([](QWidget *parent) {
            auto *box = new TCheckBox(parent);
            box->setText(QStringLiteral("Keep"));
            return box;
        }) << true;
        QTest::newRow("field") << Make([](QWidget *parent) { return new TEdit(parent); }) << false;
        QTest::newRow("memo") << Make([](QWidget *parent) { return new TMemo(parent); }) << false;
        QTest::newRow("rich text") << Make([](QWidget *parent) {
            auto *text = new QTextEdit(parent);
            text->setReadOnly(true);
            return text;
        }) << false;
    }
    void shouldRingWhatHasTheKeysHoweverTheyCame()
    {
        QFETCH(Make, make);
        QFETCH(bool, aroundLabel);
        TForm form;
        form.setClientWidth(300);
        form.setClientHeight(200);
        QWidget *widget = make(form.clientArea());
        widget->setGeometry(20, 20, 160, 60);
        auto *other = new TEdit(form.clientArea());
        other->setGeometry(20, 120, 100, 24);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        other->setFocus(Qt::OtherFocusReason);
        const QColor colour = ringColour(*widget);
        // Along the edge, the share of its pixels in the ring's colour in per mille; around a
        // label, how many pixels there are of it.
        const auto ring = [&] {
            const QImage image = widget->grab().toImage();
            return aroundLabel ? ringPixels(image, colour)
                               : ringShare(image, widget->rect(), colour);
        };
        QCOMPARE(ring(), 0);
        // Given by the program, not by Tab: the ring shows all the same.
        widget->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY2(ring() > (aroundLabel ? 100 : 900), qPrintable(QString::number(ring())));
    }

    void shouldRingMenuEntrySelectedByKeys()
    {
        TForm form;
        auto *menu = new TMainMenu;
        form.insertComponent(menu);
        form.setMenu(menu);
        for (const char *caption : {"&File", "&Help"}) {
            auto *item = new TMenuItem(&form);
            item->setCaption(QString::fromLatin1(caption));
            auto *entry = new TMenuItem(&form);
            entry->setCaption(QStringLiteral("Entry"));
            item->add(entry);
            menu->add(item);
        }
        form.setClientWidth(300);
        form.setClientHeight(100);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QRect help = menu->actionGeometry(menu->item(1));
        const QColor colour = ringColour(*menu);
        const auto share = [&] { return ringShare(menu->grab().toImage(), help, colour); };
        QCOMPARE(share(), 0);
        // Alt+H opens the drop-down, Escape closes it and leaves the entry selected by the keys.
        QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(menu->item(1)->menu()->isVisible());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->item(1)->menu()->isVisible());
        QVERIFY(menu->hasFocus());
        QTRY_VERIFY2(share() > 900, qPrintable(QString::number(share())));
    }
};

OFFSCREEN_TEST_MAIN(tst_FocusStyle)
#include "tst_focusstyle.moc"
