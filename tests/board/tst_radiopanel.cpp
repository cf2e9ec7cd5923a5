// SPDX-License-Identifier: MIT
#include "Anchors.h"
#include "ComponentState.h"
#include "FormReader.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TestMain.h"
#include "board/TRadioPanel.h"

#include <QTest>

using namespace SetupCtrls;

// Checks how a panel holds its settings and when it acts on them: what is stored at once, what
// takes effect only inside a popup, and what a paint in the designer changes. Each case builds its
// own panel, bare, under a plain widget or from description text, so no case depends on what
// another left behind. The class registration runs before them all, since the loading case names
// its panel's class only in text.
class tst_RadioPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetupCtrls::registerClasses(); }

    void shouldStartHiddenWithDeclaredDefaults()
    {
        TRadioPanel panel;
        QCOMPARE(panel.size(), QSize(194, 100));
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.BevelOuter(), TRadioPanel::bvNone);
        QVERIFY(panel.Lines()->Strings().isEmpty());
        QCOMPARE(panel.MemoHeight(), 58);
        QCOMPARE(panel.FinalAnchors(), Controls::akLeft | Controls::akTop);
        QVERIFY(!panel.InPopup());
    }

    void shouldApplyFinalAnchorsOnlyOnceInPopup()
    {
        QWidget popup;
        auto *panel = new TRadioPanel(&popup);
        const Controls::TAnchors all =
            Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom;
        panel->setFinalAnchors(all);
        // The first assignment is only stored: the layout still holds the panel at left and top,
        // though all four anchors were asked for.
        QCOMPARE(Anchors::of(panel), Controls::akLeft | Controls::akTop);
        panel->setInPopup();
        panel->setFinalAnchors(Controls::akRight | Controls::akBottom);
        // With the popup flag set, an assignment reaches the layout at once, and the stored value
        // follows it.
        QCOMPARE(Anchors::of(panel), Controls::akRight | Controls::akBottom);
        QCOMPARE(panel->FinalAnchors(), Controls::akRight | Controls::akBottom);
    }

    void shouldCopyAssignedLines()
    {
        TRadioPanel panel;
        // The list's address is kept to show that assigning fills the panel's own list and does
        // not replace it with the caller's, which here lives on the stack.
        TStringList *own = panel.Lines();
        TStringList source;
        source.setStrings({QStringLiteral("one"), QStringLiteral("two")});
        panel.setLines(&source);
        source.setStrings({QStringLiteral("changed")});
        QCOMPARE(panel.Lines(), own);
        QCOMPARE(panel.Lines()->Strings(), QStringList({"one", "two"}));
    }

    void shouldLoadFromDescriptionHidden()
    {
        TForm form;
        // A doubled quote inside a quoted string stands for one apostrophe, so the second line
        // reads as "it's the second".
        FormReader::read(&form, "object F: TForm\n"
                                "  object P: TRadioPanel\n"
                                "    Left = 8\n"
                                "    Top = 104\n"
                                "    Width = 200\n"
                                "    Height = 8\n"
                                "    BevelOuter = bvRaised\n"
                                "    FinalAnchors = [akLeft, akBottom]\n"
                                "    Lines.Strings = (\n"
                                "      'first line'\n"
                                "      'it''s the second')\n"
                                "  end\n"
                                "end\n");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *panel = form.findChild<TRadioPanel *>(QStringLiteral("P"));
        QVERIFY(panel);
        // Showing a parent also shows its children unless they were hidden explicitly, so this
        // holds only if the panel was hidden before form.show().
        QVERIFY(!panel->isVisible());
        QCOMPARE(panel->geometry(), QRect(8, 104, 200, 8));
        QCOMPARE(panel->BevelOuter(), TRadioPanel::bvRaised);
        QCOMPARE(panel->FinalAnchors(), Controls::akLeft | Controls::akBottom);
        QCOMPARE(panel->Lines()->Strings(), QStringList({"first line", "it's the second"}));
    }

    void shouldStayOnViewInDesignerWhileStoredVisibleTurnsFalseOnce()
    {
        QWidget designer;
        designer.resize(300, 200);
        auto *panel = new TRadioPanel(&designer);
        panel->setGeometry(10, 10, 100, 50);
        // The colour has red in its lowest byte, the reverse of QRgb, so 0x0000FF is the red
        // looked for in the grab below.
        panel->setColor(0x0000FF);
        ComponentState::setDesigning(panel, true);
        panel->setVisible(true);
        QVERIFY(panel->Visible());
        designer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&designer));
        // The stored value falls during a paint, which may come after the window is exposed, hence
        // the retrying check. The widget itself must stay shown.
        QTRY_VERIFY(!panel->Visible());
        QVERIFY(panel->isVisible());
        const QImage shot = designer.grab().toImage();
        QCOMPARE(shot.pixelColor(panel->geometry().center()), QColor(Qt::red));

        // Only the first paint in the designer turns it back.
        panel->setVisible(true);
        // repaint() paints before it returns, so the next check can be made without waiting.
        panel->repaint();
        QVERIFY(panel->Visible());
    }
};

OFFSCREEN_TEST_MAIN(tst_RadioPanel)
#include "tst_radiopanel.moc"
