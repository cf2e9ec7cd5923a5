// SPDX-License-Identifier: MIT
#include "BoardFixture.h"
#include "Centring.h"
#include "ComponentState.h"
#include "FormEmbed.h"
#include "JpegWriter.h"
#include "ScreenAccess.h"
#include "TForm.h"
#include "TMessage.h"
#include "TPicture.h"
#include "TestMain.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TPopupForm.h"

#include <QPainter>
#include <QTest>

using namespace SetupCtrls;

namespace {
// A marker that notes each step the tour runs on it.
class StepMarker : public TBoardHighlight
{
public:
    using TBoardHighlight::TBoardHighlight;
    // Holds one entry per call, in call order. Each override notes its name before it calls the
    // base, so the entry is there whatever the base handler then sets off.
    QStringList steps;

    void MouseEnter() override
    {
        steps << QStringLiteral("enter");
        TBoardHighlight::MouseEnter();
    }
    void Click() override
    {
        steps << QStringLiteral("click");
        TBoardHighlight::Click();
    }
    void MouseLeave() override
    {
        steps << QStringLiteral("leave");
        TBoardHighlight::MouseLeave();
    }
};
} // namespace

// Tests with a _data twin run once per row of that table. Those for rounding, centring and
// smoothing call plain functions and need no control; the others build their own image and, where
// painting matters, wait until the window is exposed before they check anything.
class tst_BoardImage : public QObject
{
    Q_OBJECT

private slots:
    // AutoSize, Scale and CenterOnForm start switched on. That is why tests below that need a
    // fixed size or place turn AutoSize or CenterOnForm off first.
    void shouldStartWithDeclaredDefaults()
    {
        TBoardImage image;
        QCOMPARE(image.size(), QSize(105, 105));
        QCOMPARE(image.AspectRatio(), 1.0);
        QVERIFY(image.AutoSize());
        QVERIFY(image.Scale());
        QVERIFY(image.CenterOnForm());
        QVERIFY(!image.Stretch());
        QVERIFY(!image.Center());
        QVERIFY(!image.Transparent());
        QVERIFY(!image.HomeRemembered());
        QCOMPARE(image.First(), nullptr);
    }

    void shouldTakeAspectRatioAndSizeFromPicture()
    {
        TBoardImage image;
        setSolidPicture(image, 600, 220);
        // The ratio is height over width, 220 / 600. QCOMPARE compares doubles with a small
        // tolerance, so the literal need not match to the last bit.
        QCOMPARE(image.AspectRatio(), 0.36666666666666664);
        QCOMPARE(image.size(), QSize(600, 220));
        // Going back from the ratio must give the height it came from: a product that lands a hair
        // below 220 still has to become 220, which rounding ensures and cutting off would not.
        QCOMPARE(TBoardImage::scaledHeight(600, image.AspectRatio()), 220);
    }

    void shouldRoundScaledHeightHalfToEven_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("height");
        QTest::newRow("photograph") << 600 << 220.0 / 600.0 << 220;
        // 5 * 0.5 = 2.5 lies midway between 2 and 3, and the even neighbour is 2. Rounding halves
        // up would give 3, so this row tells the two rules apart.
        QTest::newRow("2.5 goes down") << 5 << 0.5 << 2;
        // 7 * 0.5 = 3.5 has 4 as its even neighbour. Together with the row above this rules out
        // both "ties always down" and "ties always up".
        QTest::newRow("3.5 goes up") << 7 << 0.5 << 4;
        QTest::newRow("no tie") << 10 << 0.33 << 3;
    }
    void shouldRoundScaledHeightHalfToEven()
    {
        QFETCH(int, width);
        QFETCH(double, ratio);
        QFETCH(int, height);
        QCOMPARE(TBoardImage::scaledHeight(width, ratio), height);
    }

    // The left edge is (outer width - 600) / 2. A narrower parent gives a negative offset, (500 -
    // 600) / 2 = -50, so the image sticks out equally on both sides.
    void shouldCentreTruncatingTowardZero_data()
    {
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<int>("left");
        QTest::newRow("wider parent") << 1000 << 200;
        QTest::newRow("narrower parent") << 500 << -50;
        // (599 - 600) / 2 is -0.5, which integer division cuts to 0. Rounding down instead would
        // give -1 and shift the image by a pixel.
        QTest::newRow("one pixel short") << 599 << 0;
    }
    void shouldCentreTruncatingTowardZero()
    {
        QFETCH(int, outerWidth);
        QFETCH(int, left);
        // The top does not depend on the row: (400 - 220) / 2 = 90.
        QCOMPARE(centredIn(QRect(0, 0, outerWidth, 400), QSize(600, 220)), QPoint(left, 90));
    }

    // Home is the place the image had before it was first centred. Later paints move the image
    // again when the parent's size has changed, but must not overwrite home with a centred
    // position.
    void shouldRememberHomeBeforeCentringAndCentreAtEveryPaint()
    {
        QWidget parent;
        parent.resize(1000, 400);
        auto *image = new TBoardImage(&parent);
        // With no picture loaded, auto-sizing at run time works out a size of 0 by 0, so it has to
        // be off for the 600 by 220 below to hold.
        image->setAutoSize(false);
        image->setGeometry(134, 202, 600, 220);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // repaint() paints at once instead of queueing an update, so the position can be checked
        // on the next line without running the event loop.
        image->repaint();
        QCOMPARE(image->HomeLeft(), 134);
        QCOMPARE(image->HomeTop(), 202);
        // (1000 - 600) / 2 = 200 and (400 - 220) / 2 = 90.
        QCOMPARE(image->pos(), QPoint(200, 90));

        parent.resize(800, 300);
        image->repaint();
        // (800 - 600) / 2 = 100 and (300 - 220) / 2 = 40: worked out from the new parent size, not
        // from the earlier position.
        QCOMPARE(image->pos(), QPoint(100, 40));
        QCOMPARE(image->HomeLeft(), 134);
        QCOMPARE(image->HomeTop(), 202);
    }

    void shouldCentreOnWholeFormNotClientArea()
    {
        TForm form;
        auto *image = new TBoardImage;
        form.insertComponent(image);
        image->setAutoSize(false);
        image->setGeometry(10, 10, 100, 50);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        image->repaint();
        // frameGeometry() includes the title bar and borders. Where the platform draws them, the
        // expected place therefore differs from the middle of the client area by half their size;
        // without a frame the two agree.
        const QSize outer = form.frameGeometry().size();
        QCOMPARE(image->pos(), QPoint((outer.width() - 100) / 2, (outer.height() - 50) / 2));
    }

    void shouldStayPutWithoutCenterOnForm()
    {
        QWidget parent;
        parent.resize(1000, 400);
        auto *image = new TBoardImage(&parent);
        image->setAutoSize(false);
        image->setCenterOnForm(false);
        image->setGeometry(134, 202, 600, 220);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        image->repaint();
        QCOMPARE(image->pos(), QPoint(134, 202));
        // Home is recorded even though nothing is centred, and then simply equals the position the
        // image was given.
        QCOMPARE(QPoint(image->HomeLeft(), image->HomeTop()), image->pos());
    }

    // CenterOnForm is left on here, so only design mode keeps the image at its place; at run time
    // it would move to a left edge of (1000 - 300) / 2 = 350.
    void shouldCorrectHeightAndNotCentreInDesignMode()
    {
        QWidget parent;
        parent.resize(1000, 400);
        auto *image = new TBoardImage(&parent);
        // Has to be set before the window is shown, as the first paint would otherwise already
        // centre the image.
        ComponentState::setDesigning(image, true);
        setSolidPicture(*image, 600, 220);
        image->setAutoSize(false);
        image->setGeometry(20, 30, 300, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        image->repaint();
        QCOMPARE(image->pos(), QPoint(20, 30));
        // The width is kept and the height follows the picture's ratio: 300 * 220 / 600 = 110
        // instead of the 300 that was set.
        QCOMPARE(image->height(), 110);
    }

    void shouldDrawPictureIntoPictureRect_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("stretch wins") << true << true << QRect(0, 0, 100, 60);
        // The 50 by 30 picture in a 100 by 60 control leaves 50 and 30 pixels over; half of each
        // gives the offset 25, 15.
        QTest::newRow("centred") << false << true << QRect(25, 15, 50, 30);
        QTest::newRow("top left") << false << false << QRect(0, 0, 50, 30);
    }
    void shouldDrawPictureIntoPictureRect()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(QRect, expected);
        TBoardImage image;
        image.setAutoSize(false);
        image.setCenterOnForm(false);
        setSolidPicture(image, 50, 30, Qt::blue);
        image.resize(100, 60);
        image.setStretch(stretch);
        image.setCenter(center);
        QCOMPARE(image.PictureRect(), expected);

        const QImage shot = image.grab().toImage();
        QCOMPARE(QColor(shot.pixel(expected.topLeft())), QColor(Qt::blue));
        // QRect::bottomRight() is the last pixel inside the rectangle, not one past it: for
        // QRect(0, 0, 50, 30) it is 49, 29. A picture drawn one pixel too small would miss it.
        QCOMPARE(QColor(shot.pixel(expected.bottomRight())), QColor(Qt::blue));
    }

    // At one device pixel per pixel the ordinary picture is enough, so the high-resolution one
    // must stay as the bytes it was set from and cost no decoding.
    void shouldKeepHighResolutionPictureCompressedAtRatioOne()
    {
        TBoardImage image;
        image.setAutoSize(false);
        image.setCenterOnForm(false);
        image.setStretch(true);
        setSolidPicture(image, 60, 22, Qt::blue);
        image.resize(60, 22);
        // Twice the size and red against blue, so a single pixel of the result shows which of the
        // two pictures was drawn.
        QImage twice(120, 44, QImage::Format_RGB32);
        twice.fill(Qt::red);
        const QByteArray data = FormEmbed::pictureData(encodeBaselineJpeg(twice, 90));
        image.setPictureHiRes(data);
        QCOMPARE(image.PictureHiRes(), data);
        const QImage shot = image.grab().toImage();
        // Checked after the grab, so that drawing has had its chance to decode the picture.
        QVERIFY(!image.PictureHiResDecoded());
        QCOMPARE(QColor(shot.pixel(30, 11)), QColor(Qt::blue));
    }

    // Smoothing is wanted only when the device width is not a whole multiple of the picture width.
    // 1200 / 600 = 2 repeats each pixel twice and stays sharp; 750 / 600 = 1.25 and 900 / 1200 =
    // 0.75 would repeat or drop pixels unevenly. A picture width of 0 has no ratio and must give
    // false.
    void shouldScaleSmoothlyOnlyWithoutWholeRepeat_data()
    {
        QTest::addColumn<qreal>("devicePixels");
        QTest::addColumn<int>("picturePixels");
        QTest::addColumn<bool>("smooth");
        QTest::newRow("one to one") << qreal(600) << 600 << false;
        QTest::newRow("ratio 2, ordinary picture") << qreal(1200) << 600 << false;
        QTest::newRow("ratio 3, ordinary picture") << qreal(1800) << 600 << false;
        QTest::newRow("ratio 2, picture at 2x") << qreal(1200) << 1200 << false;
        QTest::newRow("ratio 1.25, ordinary picture") << qreal(750) << 600 << true;
        QTest::newRow("ratio 1.5, ordinary picture") << qreal(900) << 600 << true;
        QTest::newRow("ratio 1.5, picture at 2x") << qreal(900) << 1200 << true;
        QTest::newRow("no picture") << qreal(600) << 0 << false;
    }
    void shouldScaleSmoothlyOnlyWithoutWholeRepeat()
    {
        QFETCH(qreal, devicePixels);
        QFETCH(int, picturePixels);
        QFETCH(bool, smooth);
        QCOMPARE(TBoardImage::smoothScaling(devicePixels, picturePixels), smooth);
    }

    void shouldIgnoreSettingSameValue_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("initial");
        QTest::newRow("Stretch") << QByteArray("Stretch") << false;
        QTest::newRow("Center") << QByteArray("Center") << false;
        QTest::newRow("Transparent") << QByteArray("Transparent") << false;
        QTest::newRow("Scale") << QByteArray("Scale") << true;
    }
    void shouldIgnoreSettingSameValue()
    {
        // A real change re-applies the picture, which auto-sizes the control back to it.
        QFETCH(QByteArray, property);
        QFETCH(bool, initial);
        TBoardImage image;
        setSolidPicture(image, 60, 40);
        // The image is never shown here, so this size stands. In a shown window an auto-sizing
        // image goes back to its picture's size, which shouldKeepAutoSizedSizeAfterLaterResize
        // checks.
        image.resize(10, 10);
        // setProperty() returns true only for a property the class declares, so a misspelt name in
        // the table fails here instead of quietly creating a dynamic property.
        QVERIFY(image.setProperty(property, initial));
        QCOMPARE(image.size(), QSize(10, 10));
        QVERIFY(image.setProperty(property, !initial));
        QCOMPARE(image.size(), QSize(60, 40));
    }

    // An alignment keeps the extent it governs: alTop leaves the width at 70 and drops the height
    // to 0, alLeft does the reverse, and alClient leaves both. In design mode an empty image keeps
    // its size whatever the picture says.
    void shouldAutoSizeEmptyPictureToNothingAtRunTimeOnly_data()
    {
        QTest::addColumn<bool>("designing");
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("run time, alNone") << false << int(Controls::alNone) << QSize(0, 0);
        QTest::newRow("run time, alTop keeps width")
            << false << int(Controls::alTop) << QSize(70, 0);
        QTest::newRow("run time, alLeft keeps height")
            << false << int(Controls::alLeft) << QSize(0, 80);
        QTest::newRow("run time, alClient") << false << int(Controls::alClient) << QSize(70, 80);
        QTest::newRow("design time") << true << int(Controls::alNone) << QSize(70, 80);
    }
    void shouldAutoSizeEmptyPictureToNothingAtRunTimeOnly()
    {
        QFETCH(bool, designing);
        QFETCH(int, align);
        QFETCH(QSize, expected);
        TBoardImage image;
        ComponentState::setDesigning(&image, designing);
        image.setAlign(Controls::TAlign(align));
        int w = 70;
        int h = 80;
        // Both arguments are in and out: they carry the proposed 70 by 80 in and the corrected
        // size back. The result is true even in the rows where neither value changes.
        QVERIFY(image.CanAutoSize(w, h));
        QCOMPARE(QSize(w, h), expected);
    }

    void shouldKeepAutoSizedSizeAfterLaterResize_data()
    {
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("auto-sizing") << true << QSize(60, 40);
        QTest::newRow("not auto-sizing") << false << QSize(100, 90);
    }
    void shouldKeepAutoSizedSizeAfterLaterResize()
    {
        QFETCH(bool, autoSize);
        QFETCH(QSize, expected);
        QWidget parent;
        parent.resize(300, 200);
        auto *image = new TBoardImage(&parent);
        image->setCenterOnForm(false);
        image->setAutoSize(autoSize);
        setSolidPicture(*image, 60, 40);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The window is visible, so the resize takes effect at once and an auto-sizing image has
        // already returned to 60 by 40 on the next line.
        image->resize(100, 90);
        QCOMPARE(image->size(), expected);
        image->setGeometry(5, 5, 120, 20);
        QCOMPARE(image->size(), autoSize ? expected : QSize(120, 20));
    }

    // WA_OpaquePaintEvent tells Qt that the widget paints all of its pixels, so Qt does not draw
    // what lies behind it. Set while the 50 by 50 picture covers only part of the 100 by 100
    // control, it would leave old pixels around the picture.
    void shouldBeOpaqueOnlyWhenPictureCoversControl()
    {
        TBoardImage image;
        image.setAutoSize(false);
        image.resize(100, 100);
        setSolidPicture(image, 50, 50);
        QVERIFY(!image.testAttribute(Qt::WA_OpaquePaintEvent));
        image.setStretch(true);
        QVERIFY(image.testAttribute(Qt::WA_OpaquePaintEvent));
        // Stretch is still on, but without a picture there is nothing to cover the control, so the
        // attribute has to follow the picture as well as the property.
        image.Picture()->setGraphic(nullptr);
        QVERIFY(!image.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void shouldIgnoreTourWithoutFirst()
    {
        TBoardImage image;
        TMessage message(TMessage::WM_STARTTOUR);
        // The message must count as handled even with no marker to start on; First() is null here.
        QVERIFY(QCoreApplication::sendEvent(&image, &message));
    }

    void shouldStartTourOnFirstWithEnterClickLeave()
    {
        // Entry opens the popup, the click pins it, so the leave that follows keeps it open
        // although the cursor is far away; any other order leaves it closed or unpinned.
        ScreenAccess::setCursorPosOverride(QPoint(-1000, -1000));
        TBoardImage image;
        auto *first = new TBoardHighlight(&image);
        image.setFirst(first);
        // Gets one entry per click, so comparing it with a single true checks both that the click
        // ran once and that the marker was already hot by then.
        QList<bool> hotAtClick;
        first->setOnClick([&](QObject *) { hotAtClick << first->Hot(); });
        TMessage message(TMessage::WM_STARTTOUR);
        // sendEvent() delivers synchronously: enter, click and leave are all over when it returns.
        QCoreApplication::sendEvent(&image, &message);
        // Taken back before the checks, because a failing QCOMPARE returns from the test at once
        // and would leave the override in force for the tests that follow.
        ScreenAccess::setCursorPosOverride(std::nullopt);
        QCOMPARE(hotAtClick, QList<bool>{true});
        QVERIFY(first->Popup() && first->Popup()->isVisible());
        QVERIFY(first->Pinned());
    }

    void shouldRunEachTourStepExactlyOnce()
    {
        TBoardImage image;
        auto *first = new StepMarker(&image);
        image.setFirst(first);
        TMessage message(TMessage::WM_STARTTOUR);
        QCoreApplication::sendEvent(&image, &message);
        // Comparing the whole list catches a missing, a repeated and a misplaced step alike.
        QCOMPARE(first->steps, QStringList({"enter", "click", "leave"}));
    }

    void shouldForgetFirstWhenItIsDestroyed()
    {
        TBoardImage image;
        auto *first = new TBoardHighlight(&image);
        image.setFirst(first);
        // Deleting the child also takes it off the image's child list, so the image does not
        // delete it again. The image must drop its own pointer too, or the tour message below
        // would reach a destroyed marker.
        delete first;
        QCOMPARE(image.First(), nullptr);
        TMessage message(TMessage::WM_STARTTOUR);
        QCoreApplication::sendEvent(&image, &message);
    }
};

// The moc include that follows holds the meta-object code for the class above. It is needed
// because a class with Q_OBJECT is defined in a .cpp, and it must come after that definition.
OFFSCREEN_TEST_MAIN(tst_BoardImage)
#include "tst_boardimage.moc"
