// SPDX-License-Identifier: MIT
#include "FormEmbed.h"
#include "JpegWriter.h"
#include "TJPEGImage.h"
#include "TPicture.h"
#include "TestMain.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"

#include <QTest>

#include <cmath>

using namespace SetupCtrls;

// Runs on a screen with more than one device pixel per pixel (QT_SCALE_FACTOR, set by CTest).
namespace {

QByteArray solidJpeg(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return encodeBaselineJpeg(image, 100);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 6 && std::abs(qGreen(a) - qGreen(b)) < 6 &&
           std::abs(qBlue(a) - qBlue(b)) < 6;
}

// A grey photograph whose high-resolution picture is dark blue, so the rings show which one they
// were built on.
struct Board
{
    QWidget window;
    TBoardImage *image = new TBoardImage(&window);
    TBoardHighlight *marker = new TBoardHighlight(image);

    Board()
    {
        window.resize(100, 60);
        image->setAutoSize(false);
        image->setCenterOnForm(false);
        image->setStretch(true);
        auto graphic = std::make_unique<TJPEGImage>();
        graphic->loadFromFile(solidJpeg(60, 22, qRgb(128, 128, 128)));
        image->Picture()->setGraphic(std::move(graphic));
        image->setPictureHiRes(FormEmbed::pictureData(solidJpeg(120, 44, qRgb(0, 0, 96))));
        image->setGeometry(0, 0, 60, 22);
        marker->setGeometry(10, 2, 40, 18);
        marker->setCreatePopup(false);
    }
};

} // namespace

class tst_BoardHighlightHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(ratio() > 1, "QT_SCALE_FACTOR above 1 expected"); }

    void shouldBuildRingsOnHighResolutionPhotoAtDevicePixels()
    {
        Board board;
        board.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        QTRY_VERIFY(board.marker->Prepared());
        const QImage rest = board.marker->RestImage();
        const QSize device(std::ceil(40 * ratio()), std::ceil(18 * ratio()));
        QCOMPARE(rest.size(), device);
        QCOMPARE(rest.devicePixelRatio(), ratio());
        // Outside the ring the photograph is untouched: the high-resolution one.
        QVERIFY(near(rest.pixel(0, 0), qRgb(0, 0, 96)));
        QVERIFY(near(rest.pixel(device.width() - 1, device.height() - 1), qRgb(0, 0, 96)));

        // Each device pixel has its own weight: across the ring, neighbours that one pixel blown
        // up would share differ.
        const int row = device.height() / 2;
        int ownValues = 0;
        for (int x = 0; x + 1 < device.width(); x += 2)
            ownValues += rest.pixel(x, row) != rest.pixel(x + 1, row);
        QVERIFY2(ownValues >= 4, qPrintable(QString::number(ownValues)));

        // And the marker shows them one to one.
        const QImage shown = board.marker->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), (QSizeF(40, 18) * ratio()).toSize());
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, row), rest.pixel(x, row));
    }

private:
    static qreal ratio() { return qApp->devicePixelRatio(); }
};

OFFSCREEN_TEST_MAIN(tst_BoardHighlightHiDpi)
#include "tst_boardhighlight_hidpi.moc"
