// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "ClassRegistry.h"
#include "ComponentState.h"
#include "FormError.h"
#include "FormReader.h"
#include "MessageBoxService.h"
#include "ScreenAccess.h"
#include "SetupCtrls.h"
#include "TestMain.h"
#include "board/HighlightMenu_p.h"
#include "board/MarkerGroup_p.h"
#include "board/TBoardHighlight.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTest>

using namespace SetupCtrls;

namespace {
// Counts the paints of the widget it watches.
class PaintCounter : public QObject
{
public:
    // The counter only watches: it does not own the widget, and Qt drops the filter when the
    // counter is destroyed at the end of the test.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // Returning false lets the event go on to the widget, so counting does not suppress the paint
    // itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A board image of a class of its own: not a board image to the markers on it.
class TDerivedBoardImage : public TBoardImage
{
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};
} // namespace

// Tests the markers on a board image: reading them from a description, the images they paint, and
// how markers with the same title and type light up, open one popup and share a panel. Most tests
// build a BoardWindow, add markers and call MouseEnter, MouseLeave or Click directly, so no real
// pointer is needed. The cursor position and message box answers are replaced through process-wide
// hooks, which cleanup() resets.
class tst_BoardHighlight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetupCtrls::registerClasses(); }

    // Runs after each test and each data row, even a failed one. The answerers capture local
    // variables of their test by reference, so one left in place would later write to a list that
    // is gone.
    void cleanup()
    {
        ScreenAccess::setCursorPosOverride(std::nullopt);
        MessageBoxService::setAnswerer({});
    }

    void shouldLoadFromDescription()
    {
        TForm form;
        // Both references point forward: First names a marker defined inside the image, and
        // RadioPanel names a panel that follows only after the image has ended. They can be
        // resolved only once those objects exist.
        FormReader::read(&form, "object F: TForm\n"
                                "  object Image: TBoardImage\n"
                                "    First = Jumper\n"
                                "    object Jumper: TBoardHighlight\n"
                                "      Left = 5\n"
                                "      Top = 6\n"
                                "      Width = 7\n"
                                "      Height = 8\n"
                                "      CreatePopup = False\n"
                                "      HighlightType = htCalibration\n"
                                "      RadioPanel = Panel\n"
                                "      Title = 'J&1'\n"
                                "    end\n"
                                "  end\n"
                                "  object Panel: TRadioPanel\n"
                                "  end\n"
                                "end\n");
        auto *marker = form.findChild<TBoardHighlight *>(QStringLiteral("Jumper"));
        QVERIFY(marker);
        QCOMPARE(form.findChild<TBoardImage *>()->First(), marker);
        QCOMPARE(marker->geometry(), QRect(5, 6, 7, 8));
        QVERIFY(!marker->CreatePopup());
        QCOMPARE(marker->HighlightType(), Highlight::htCalibration);
        QCOMPARE(RingImage::styleOf(marker->HighlightType()).color, TColors::clRed);
        QCOMPARE(marker->RadioPanel(), form.findChild<TRadioPanel *>(QStringLiteral("Panel")));
        QCOMPARE(marker->PopupCaption(), QStringLiteral("J1"));
    }

    void shouldRefuseFirstThatIsNoMarker()
    {
        TForm form;
        try {
            FormReader::read(&form, "object F: TForm\n"
                                    "  object Image: TBoardImage\n"
                                    "    First = Panel\n"
                                    "  end\n"
                                    "  object Panel: TRadioPanel\n"
                                    "  end\n"
                                    "end\n");
            QFAIL("a panel was taken as the first marker");
        } catch (const FormError &error) {
            QCOMPARE(error.line(), 3);
            QCOMPARE(
                error.message(),
                QStringLiteral("reference 'Panel' in property 'First' is not a TBoardHighlight"));
        }
    }

    // A marker's resting image is the photograph under it, together with the markers below it,
    // plus its own ring. Pixel (8, 8) of the lower marker at (10, 10) is board point (18, 18),
    // which is pixel (0, 0) of the upper one. Both therefore read (114, 114, 94), while the lower
    // marker's corner, outside its ring, keeps the grey 102.
    void shouldBuildImagesOnceFromPhotographAndMarkersBelow()
    {
        BoardWindow board;
        auto *below = board.addMarker("Below", QRect(10, 10, 17, 17), QStringLiteral("A"));
        // The upper marker's corner lies over the lower one's centre.
        auto *above = board.addMarker("Above", QRect(18, 18, 17, 17), QStringLiteral("B"));
        QVERIFY(board.showPainted());
        QCOMPARE(QColor(below->RestImage().pixel(0, 0)), QColor(102, 102, 102));
        QCOMPARE(QColor(below->RestImage().pixel(8, 8)), QColor(114, 114, 94));
        QCOMPARE(QColor(above->RestImage().pixel(0, 0)), QColor(114, 114, 94));
        QCOMPARE(above->RestImage().size(), QSize(17, 17));

        // Later paints copy the prepared images: a new photograph changes nothing.
        setSolidPicture(*board.image, 300, 200, Qt::black);
        // QImage shares its pixel data between copies, so an unchanged data address after the
        // repaint shows that the image was kept and not built again with equal content.
        const uchar *pixels = below->RestImage().constBits();
        below->repaint();
        QCOMPARE(below->RestImage().constBits(), pixels);
        QCOMPARE(QColor(below->grab().toImage().pixel(0, 0)), QColor(102, 102, 102));
    }

    // Hot and popup active each brighten the marker by the same amount and add up. Over the grey
    // 102, red and green go 114, 120, 126 and blue goes 94, 90, 86 for none, one or both.
    void shouldShowImageByHotAndPopupActive_data()
    {
        QTest::addColumn<bool>("hot");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("rest") << false << false << QColor(114, 114, 94);
        QTest::newRow("hot") << true << false << QColor(120, 120, 90);
        QTest::newRow("popup active") << false << true << QColor(120, 120, 90);
        QTest::newRow("both: glow") << true << true << QColor(126, 126, 86);
    }
    void shouldShowImageByHotAndPopupActive()
    {
        QFETCH(bool, hot);
        QFETCH(bool, active);
        QFETCH(QColor, centre);
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 17, 17), QStringLiteral("A"));
        // Without a popup of its own the marker's active state is just what the row sets through
        // the group below, whatever entering does.
        marker->setCreatePopup(false);
        QVERIFY(board.showPainted());
        if (hot)
            marker->MouseEnter();
        marker->group().setActive(active);
        QCOMPARE(QColor(marker->grab().toImage().pixel(8, 8)), centre);
    }

    // In the caption a single ampersand disappears and a doubled one becomes one. The identifier
    // keeps only ASCII letters, digits and underscores, and drops digits at its start. For "&&&"
    // the first two give "&" and the third marks nothing, so the caption is "&" and the identifier
    // is empty.
    void shouldDeriveCaptionAndIdentFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ident");
        QTest::newRow("base address") << "Base &Address"
                                      << "Base Address"
                                      << "BaseAddress";
        QTest::newRow("pull up/down") << "&Pull Up/Down"
                                      << "Pull Up/Down"
                                      << "PullUpDown";
        QTest::newRow("option c") << "Option C"
                                  << "Option C"
                                  << "OptionC";
        QTest::newRow("digit and blank first") << "1 Jumper"
                                               << "1 Jumper"
                                               << "Jumper";
        // A doubled ampersand is one on screen; a last one marks nothing.
        QTest::newRow("only ampersands") << "&&&"
                                         << "&"
                                         << "";
        QTest::newRow("doubled ampersand") << "A&&B"
                                           << "A&B"
                                           << "AB";
        // The caption loses the whole "(&A)", but the identifier keeps the A, as it is made from
        // the title and not from the caption.
        QTest::newRow("accelerator in parentheses") << QString::fromUtf8("ベースアドレス(&A)")
                                                    << QString::fromUtf8("ベースアドレス") << "A";
        QTest::newRow("already an identifier") << "_Jp12"
                                               << "_Jp12"
                                               << "_Jp12";
        // The letter outside ASCII is dropped without a substitute. The 2 stays because it is not
        // at the start.
        QTest::newRow("not ASCII")
            << QString::fromUtf8("Straße 2") << QString::fromUtf8("Straße 2") << "Strae2";
    }
    void shouldDeriveCaptionAndIdentFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, ident);
        TBoardHighlight marker;
        marker.setTitle(title);
        QCOMPARE(marker.PopupCaption(), caption);
        // MakeIdent gets the raw title, ampersands included. Passing it the caption would give an
        // empty identifier for the title with the accelerator in parentheses.
        QCOMPARE(HighlightMenu::MakeIdent(title), ident);
    }

    // Markers are linked when title and highlight type both match. "Other" differs in title and
    // "C" only in type, so both stay dark while A, B and D light up together, wherever they stand
    // among the image's children.
    void shouldLightLinkedMarkersTogetherWithOnePopup()
    {
        BoardWindow board;
        const QString title = QStringLiteral("&Pull Up/Down");
        auto *a = board.addMarker("A", QRect(10, 10, 20, 60), title);
        auto *other = board.addMarker("Other", QRect(40, 10, 20, 60), QStringLiteral("Else"));
        auto *b = board.addMarker("B", QRect(70, 10, 20, 60), title);
        auto *options = board.addMarker("C", QRect(100, 10, 20, 60), title, Highlight::htOptions);
        auto *c = board.addMarker("D", QRect(130, 10, 20, 60), title);
        QVERIFY(board.showPainted());

        b->MouseEnter();
        QVERIFY(a->Hot() && b->Hot() && c->Hot());
        QVERIFY(!other->Hot() && !options->Hot());
        // Checked first because the comparisons below would also hold if the markers had no popup
        // at all.
        QVERIFY(b->Popup());
        QCOMPARE(a->Popup(), b->Popup());
        QCOMPARE(c->Popup(), b->Popup());

        // Leaving for anywhere but the popup closes it and darkens the whole group.
        ScreenAccess::setCursorPosOverride(QPoint(-500, -500));
        b->MouseLeave();
        QVERIFY(b->Popup()->isHidden());
        QVERIFY(!a->Hot() && !b->Hot() && !c->Hot());

        // Entering another marker of the group brings the same popup up again.
        c->MouseEnter();
        QVERIFY(b->Popup()->isVisible());
        QCOMPARE(c->Popup(), b->Popup());
    }

    // What opens the popup at run time opens, lights and runs nothing in a form designer.
    void shouldDoNothingOfItsRunTimeInDesignMode_data()
    {
        // Each input has a run-time row beside its design-mode row. The run-time row shows that
        // the input does open the popup, without which the design-mode row would pass for an input
        // that never works.
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("designing");
        for (const char *input : {"pointer entering", "Tab focus", "click", "Space"}) {
            QTest::addRow("%s at run time", input) << QString::fromLatin1(input) << false;
            QTest::addRow("%s in design mode", input) << QString::fromLatin1(input) << true;
        }
    }
    void shouldDoNothingOfItsRunTimeInDesignMode()
    {
        QFETCH(QString, input);
        QFETCH(bool, designing);
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        int clicks = 0;
        marker->setOnClick([&clicks](QObject *) { ++clicks; });
        // The design state is set on the form, the image and the marker one by one, and before the
        // window is shown, so that the first paint already happens in the mode under test.
        for (QObject *component :
             {static_cast<QObject *>(&board.form), static_cast<QObject *>(board.image),
              static_cast<QObject *>(marker)})
            ComponentState::setDesigning(component, designing);
        // showPainted() waits for the markers' first run-time paint, which is not to be expected
        // in design mode, so there only the window's exposure is awaited.
        if (designing) {
            board.form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&board.form));
        } else {
            QVERIFY(board.showPainted());
        }
        if (input == u"pointer entering") {
            const QPointF at(5, 5);
            // The event is built by hand and sent directly, so the result does not depend on where
            // the real pointer is.
            QEnterEvent enter(at, at, marker->mapToGlobal(at));
            QCoreApplication::sendEvent(marker, &enter);
        } else if (input == u"Tab focus") {
            QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(marker, &focus);
        } else if (input == u"click") {
            QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            QTest::keyClick(marker, Qt::Key_Space);
        }
        // In design mode the popup may not exist at all. The && covers that case, and a hidden
        // popup counts the same as none.
        QCOMPARE(marker->Popup() && marker->Popup()->isVisible(), !designing);
        QCOMPARE(marker->Hot(), !designing);
        if (input == u"click")
            QCOMPARE(clicks, designing ? 0 : 1);
    }

    // Leaving the marker for its popup keeps the popup open and pins it. The cursor is placed on
    // the popup's top left corner, which still belongs to its frame, before MouseLeave asks for
    // the position.
    void shouldPinWhenMouseMovesIntoPopup()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        TPopupForm *popup = marker->Popup();
        QVERIFY(popup && popup->isVisible());
        ScreenAccess::setCursorPosOverride(popup->frameGeometry().topLeft());
        marker->MouseLeave();
        QVERIFY(popup->isVisible());
        QVERIFY(marker->Pinned());
        QVERIFY(popup->CloseOnLeave());
        // The fixture's menus have no entries of their own, so this one was added for the marker.
        // Its check mark has to follow the pinned state.
        QVERIFY(board.menu->item(1)->item(0)->Checked());

        // Clicking never unpins.
        marker->Click();
        marker->Click();
        QVERIFY(marker->Pinned());
        QVERIFY(popup->isVisible());
    }

    // The first click pins the popup and makes it the active window. The main window is then
    // brought forward on purpose, so that the second click has something to do: it must activate
    // the popup again and leave the pin alone.
    void shouldGiveFocusToPopupAgainOnSecondClick()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        marker->Click();
        TPopupForm *popup = marker->Popup();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        board.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board.form));
        QVERIFY(!popup->isActiveWindow());
        marker->Click();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        QVERIFY(marker->Pinned());
    }

    void shouldRepaintOnlyWhenHighlightTypeChanges()
    {
        BoardWindow board;
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"));
        // A widget beside the marker whose paint shows that pending updates have been painted.
        auto *sentinel = new QWidget(board.form.clientArea());
        // At (350, 250) the sentinel lies clear of the image, which ends at (320, 230), so
        // updating it does not make the marker paint as well.
        sentinel->setGeometry(350, 250, 10, 10);
        QVERIFY(board.showPainted());
        PaintCounter markerPaints(marker);
        PaintCounter sentinelPaints(sentinel);
        sentinel->update();
        QTRY_COMPARE(sentinelPaints.paints, 1);
        // Both counts start again from zero, since paints left over from showing the window may
        // have been counted so far.
        markerPaints.paints = sentinelPaints.paints = 0;

        // Setting the type the marker already has must not ask for a paint. That cannot be waited
        // for directly, so the sentinel is updated after it: once the sentinel has painted, a
        // paint wanted by the marker would have been counted too.
        marker->setHighlightType(Highlight::htSettings);
        sentinel->update();
        QTRY_COMPARE(sentinelPaints.paints, 1);
        QCOMPARE(markerPaints.paints, 0);

        marker->setHighlightType(Highlight::htOptions);
        QTRY_COMPARE(markerPaints.paints, 1);
    }

    // Raising a widget moves it to the end of its parent's child list, so a loop over the live
    // list would skip or repeat markers. The linked and other markers are added in turn (L O L O
    // ...) to bring this out: raising the first L at once shifts an O into its place.
    void shouldVisitEachLinkedMarkerOnceWhileRaisingThem()
    {
        BoardWindow board;
        QList<TBoardHighlight *> linked;
        QList<TBoardHighlight *> others;
        for (int i = 0; i < 4; ++i) {
            linked << board.addMarker("L", QRect(10 + 30 * i, 10, 20, 20), QStringLiteral("T"));
            others << board.addMarker("O", QRect(10 + 30 * i, 40, 20, 20), QStringLiteral("U"));
        }
        // Started from the third marker, not the first, since the relay has to reach those before
        // it in the list as well as those behind it.
        linked.at(2)->group().setActive(true);
        for (const TBoardHighlight *marker : std::as_const(linked))
            QVERIFY(marker->PopupActive());
        for (const TBoardHighlight *marker : std::as_const(others))
            QVERIFY(!marker->PopupActive());
        // Raised to the front: the linked markers now close the child list.
        const QObjectList &children = board.image->children();
        for (qsizetype i = children.size() - 4; i < children.size(); ++i)
            QVERIFY(linked.contains(static_cast<TBoardHighlight *>(children.at(i))));
    }

    // Linking depends on the exact class of the parent. TDerivedBoardImage inherits from the board
    // image, but its Q_OBJECT gives it a meta-object and class name of its own, and its markers
    // stay separate like those on a plain widget.
    void shouldActAsOneOnlyOnBoardImage_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("linked");
        QTest::newRow("board image") << QStringLiteral("board image") << true;
        QTest::newRow("plain widget") << QStringLiteral("plain widget") << false;
        QTest::newRow("derived board image") << QStringLiteral("derived board image") << false;
    }
    // Relays, the shared-panel check and what a screen reader hears agree on which markers are
    // linked.
    void shouldActAsOneOnlyOnBoardImage()
    {
        QFETCH(QString, parent);
        QFETCH(bool, linked);
        BoardWindow board;
        QWidget *host = board.image;
        if (parent == u"plain widget")
            host = new QWidget(board.form.clientArea());
        else if (parent == u"derived board image")
            host = new TDerivedBoardImage(board.form.clientArea());
        auto *panel = new TRadioPanel(&board.form);
        auto *a = new TBoardHighlight(host);
        auto *b = new TBoardHighlight(host);
        b->move(30, 0);
        for (TBoardHighlight *marker : {a, b})
            marker->setTitle(QStringLiteral("T"));
        // Marker a takes the panel first. Marker b may then have it only if the two are linked;
        // otherwise the call leaves b without that panel.
        a->setRadioPanel(panel);

        b->setRadioPanel(panel);
        QCOMPARE(b->RadioPanel() == panel, linked);
        a->MouseEnter();
        QCOMPARE(b->Hot(), linked);
        a->Click();
        // The marker that was clicked is pinned with its popup open in each row. Only what reaches
        // b depends on the parent.
        QVERIFY(a->Pinned() && a->Popup()->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(a)->state().checked);
        // The state flag is a one-bit field, so it is converted to bool before it is compared.
        QCOMPARE(bool(QAccessible::queryAccessibleInterface(b)->state().checked), linked);
    }

    // Asking for Hot() before the title is set must not fix an empty caption for good. The popup
    // takes the title as it stands when it opens, so "Jumper &J1" gives "Jumper J1".
    void shouldCaptionPopupOffBoardWithTitleItHasWhenItOpens()
    {
        QWidget window;
        auto *marker = new TBoardHighlight(&window);
        // Asked before its Title is given, as while a form is read.
        QVERIFY(!marker->Hot());
        marker->setTitle(QStringLiteral("Jumper &J1"));
        marker->MouseEnter();
        QVERIFY(marker->Popup());
        QCOMPARE(marker->Popup()->Caption(), QStringLiteral("Jumper J1"));
    }

    // The panel is refused in both modes. They differ only in whether the user is told: a box in
    // design mode, nothing at run time.
    void shouldRefuseSharedPanelOfUnlinkedMarker_data()
    {
        QTest::addColumn<bool>("designing");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("run time: silent") << false << QStringList();
        QTest::newRow("design time: error box")
            << true << QStringList{"PanelX has already been assigned to First."};
    }
    void shouldRefuseSharedPanelOfUnlinkedMarker()
    {
        QFETCH(bool, designing);
        QFETCH(QStringList, messages);
        QStringList shown;
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            shown << request.text;
            return MessageBoxFlags::IDOK;
        });
        BoardWindow board;
        // Declared after board, the panel is destroyed before the markers that refer to it, so
        // they have to drop the pointer when it goes.
        TRadioPanel panel;
        panel.setObjectName(QStringLiteral("PanelX"));
        auto *first = board.addMarker("First", QRect(0, 0, 9, 9), QStringLiteral("A"),
                                      Highlight::htSettings, &panel);
        auto *linked = board.addMarker("Linked", QRect(0, 0, 9, 9), QStringLiteral("A"));
        auto *other =
            board.addMarker("Other", QRect(0, 0, 9, 9), QStringLiteral("A"), Highlight::htOptions);
        // Design mode on the board image alone is enough for the box to appear; the marker itself
        // is not switched.
        ComponentState::setDesigning(board.image, designing);
        other->setRadioPanel(&panel);
        QCOMPARE(other->RadioPanel(), nullptr);
        QCOMPARE(shown, messages);
        // A refusal must not disturb the markers that may share the panel: Linked has First's
        // title and type, so it gets the panel and First keeps it.
        linked->setRadioPanel(&panel);
        QCOMPARE(linked->RadioPanel(), &panel);
        QCOMPARE(first->RadioPanel(), &panel);
    }

    void shouldNameTheLineOfASharedPanelInADescription_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("place");
        QTest::newRow("named") << QStringLiteral("Card.form") << QStringLiteral("Card.form:10");
        QTest::newRow("unnamed") << QString() << QStringLiteral("line 10");
    }
    void shouldNameTheLineOfASharedPanelInADescription()
    {
        QFETCH(QString, source);
        QFETCH(QString, place);
        QStringList shown;
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            shown << request.text;
            return MessageBoxFlags::IDOK;
        });
        // As the previewer's design mode makes them: board images in design mode.
        const ClassRegistry::Factory create = ClassRegistry::factory("TBoardImage");
        ClassRegistry::registerClass(
            "TBoardImage",
            [create] {
                QObject *image = create();
                ComponentState::setDesigning(image, true);
                return image;
            },
            &TBoardImage::staticMetaObject);
        // The registry is shared by the whole program. The guard puts the normal class back even
        // when a failed check returns early, or later tests would get board images in design mode.
        const auto restore =
            qScopeGuard([] { ClassRegistry::registerClass<TBoardImage>("TBoardImage"); });
        TForm form;
        FormReader::read(&form,
                         "object F: TForm\n"
                         "  object Image: TBoardImage\n"
                         "    object First: TBoardHighlight\n"
                         "      Title = 'A'\n"
                         "      RadioPanel = Panel\n"
                         "    end\n"
                         "    object Other: TBoardHighlight\n"
                         "      Title = 'A'\n"
                         "      HighlightType = htOptions\n"
                         "      RadioPanel = Panel\n"
                         "    end\n"
                         "  end\n"
                         "  object Panel: TRadioPanel\n"
                         "  end\n"
                         "end\n",
                         source);
        QCOMPARE(shown, QStringList{place +
                                    QStringLiteral(": Panel has already been assigned to First.")});
        // The place must be cleared after reading, or messages from later assignments would carry
        // a line of this description.
        QVERIFY(FormReader::placeBeingRead().isEmpty());
    }

    // Giving one marker a panel at design time asks once for each linked marker, by name. Only the
    // answer yes passes the panel on to it.
    void shouldOfferToSynchroniseLinkedPanelsAtDesignTime_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("synchronised");
        QTest::newRow("yes") << int(MessageBoxFlags::IDYES) << true;
        QTest::newRow("no") << int(MessageBoxFlags::IDNO) << false;
    }
    void shouldOfferToSynchroniseLinkedPanelsAtDesignTime()
    {
        QFETCH(int, answer);
        QFETCH(bool, synchronised);
        QStringList asked;
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            asked << request.text;
            return answer;
        });
        BoardWindow board;
        TRadioPanel panel;
        auto *a = board.addMarker("MarkA", QRect(0, 0, 9, 9), QStringLiteral("A"));
        auto *b = board.addMarker("MarkB", QRect(0, 0, 9, 9), QStringLiteral("A"));
        // MarkC has another title and so is not linked. The comparison with a list of exactly one
        // question also shows that nobody asks about it.
        board.addMarker("MarkC", QRect(0, 0, 9, 9), QStringLiteral("C"));
        ComponentState::setDesigning(a, true);
        a->setRadioPanel(&panel);
        QCOMPARE(asked, QStringList{QStringLiteral(
                            "MarkA's RadioPanel property changed. Synchronize linked component "
                            "MarkB?")});
        QCOMPARE(b->RadioPanel() == &panel, synchronised);

        // Never while loading.
        asked.clear();
        TRadioPanel second;
        // While a is loading, its panels come from the description and each marker brings its own,
        // so a question here would be put to the user for nothing.
        ComponentState::setLoading(a, true);
        a->setRadioPanel(&second);
        QVERIFY(asked.isEmpty());
    }

    // Deleting the panel must reset the marker's reference to null. The popup still has to open
    // afterwards, 194 wide with no panel to show.
    void shouldForgetDestroyedPanel()
    {
        BoardWindow board;
        auto *panel = new TRadioPanel(&board.form);
        auto *marker = board.addMarker("M", QRect(10, 10, 20, 20), QStringLiteral("T"),
                                       Highlight::htSettings, panel);
        delete panel;
        QCOMPARE(marker->RadioPanel(), nullptr);
        QVERIFY(board.showPainted());
        marker->MouseEnter();
        QVERIFY(marker->Popup());
        QCOMPARE(marker->Popup()->Width(), 194);
    }

    // The image rectangle is the part of the marker that lies on the 300 x 200 board, in the
    // marker's own coordinates. At x = 290 a marker 20 wide has 10 pixels left on it. One that
    // starts at (-100, -50) meets the board's corner at its own (100, 50) and covers all of it. At
    // x = 400 nothing is left.
    void shouldBuildImagesOnlyWhereMarkerLiesOnBoard_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QRect>("imageRect");
        QTest::newRow("inside") << QRect(10, 10, 17, 17) << QRect(0, 0, 17, 17);
        QTest::newRow("over the right edge") << QRect(290, 10, 20, 20) << QRect(0, 0, 10, 20);
        // Its images at full size would take gigabytes.
        QTest::newRow("far larger than the board")
            << QRect(-100, -50, 20000, 20000) << QRect(100, 50, 300, 200);
        QTest::newRow("off the board") << QRect(400, 10, 20, 20) << QRect();
    }
    void shouldBuildImagesOnlyWhereMarkerLiesOnBoard()
    {
        QFETCH(QRect, bounds);
        QFETCH(QRect, imageRect);
        BoardWindow board;
        auto *marker = board.addMarker("M", bounds, QStringLiteral("T"));
        marker->setCreatePopup(false);
        // One off the board never paints; asked for its image, it is prepared all the same.
        board.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board.form));
        // RestImage() comes before ImageRect() because, for a marker that has not painted, asking
        // for the image is what prepares it.
        QVERIFY(marker->RestImage().isNull() == imageRect.isEmpty());
        QCOMPARE(marker->ImageRect(), imageRect);
        // For a marker off the board both sides are 0 x 0: a default QRect and a null image have
        // the same empty size.
        QCOMPARE(marker->RestImage().size(), imageRect.size());
        // Lit, it paints its lit images, of the same size.
        marker->MouseEnter();
        marker->repaint();
        QVERIFY(marker->Hot());
        // Off the board there is no pixel to compare. Elsewhere the grab is cut to the image
        // rectangle, so its pixel (0, 0) matches pixel (0, 0) of the resting image.
        if (!imageRect.isEmpty()) {
            // A corner, outside the ring: the photograph, as at rest.
            QCOMPARE(QColor(marker->grab(imageRect).toImage().pixel(0, 0)),
                     QColor(marker->RestImage().pixel(0, 0)));
        }
    }
};

// The .moc file is included below because the Q_OBJECT classes are defined in this source file and
// not in a header.
OFFSCREEN_TEST_MAIN(tst_BoardHighlight)
#include "tst_boardhighlight.moc"
