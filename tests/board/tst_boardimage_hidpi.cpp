// SPDX-License-Identifier: MIT
#include "FormEmbed.h"
#include "JpegWriter.h"
#include "TJPEGImage.h"
#include "TPicture.h"
#include "TestMain.h"
#include "board/TBoardImage.h"

#include <QTest>

#include <cmath>

using namespace SetupCtrls;

// Runs on a screen with more than one device pixel per pixel (QT_SCALE_FACTOR, set by CTest).
namespace {

// Black and white columns, one pixel each.
QByteArray stripedJpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Even columns are black and odd ones white; the checks on x % 2 below rely on this.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // Quality 100 keeps one-pixel stripes distinct enough for the limits of 55 and 200 used below.
    return encodeBaselineJpeg(image, 100);
}

// 128 lies between those limits, so an ordinary picture drawn in place of the striped one fails in
// every column.
QByteArray greyJpeg(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    return encodeBaselineJpeg(image, 100);
}

// A control fixed at 60 by 22 logical pixels whose stretched picture fills it, so only the device
// pixel ratio decides how many pixels are drawn.
struct Board
{
    TBoardImage image;

    explicit Board(const QByteArray &jpeg)
    {
        image.setAutoSize(false);
        image.setCenterOnForm(false);
        image.setStretch(true);
        auto graphic = std::make_unique<TJPEGImage>();
        graphic->loadFromFile(jpeg);
        image.Picture()->setGraphic(std::move(graphic));
        image.resize(60, 22);
    }

    // grab() renders at the device pixel ratio, so coordinates in the result are device pixels:
    // 120 by 44 at a ratio of 2.
    QImage shot() { return image.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

int grey(QRgb pixel)
{
    return qGray(pixel);
}

} // namespace

class tst_BoardImageHiDpi : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the other tests if it fails, so a missing scale factor
    // cannot pass unnoticed.
    void initTestCase() { QVERIFY2(ratio() > 1, "QT_SCALE_FACTOR above 1 expected"); }

    void shouldDrawHighResolutionPictureAtDevicePixels()
    {
        if (ratio() != 2)
            QSKIP("the picture at twice the resolution meets device pixels one to one at 2 only");
        Board board(greyJpeg(60, 22));
        board.image.setPictureHiRes(FormEmbed::pictureData(stripedJpeg(120, 44)));
        const QImage shot = board.shot();
        QCOMPARE(shot.size(), QSize(120, 44));
        QVERIFY(board.image.PictureHiResDecoded());
        // Each device column shows its own picture column: thin stripes, no grey from the
        // ordinary picture, no 2-pixel blocks.
        for (int x = 0; x < 120; ++x) {
            const int g = grey(shot.pixel(x, 20));
            QVERIFY2(x % 2 ? g > 200 : g < 55,
                     qPrintable(QStringLiteral("x %1: %2").arg(x).arg(g)));
        }
        // The larger picture adds detail only; the logical size stays as it was.
        QCOMPARE(board.image.size(), QSize(60, 22));
    }

    // At 1.5, 60 columns spread over 90 device pixels, and more than 90 / 4 = 22 of them must be
    // blended greys. At 2, columns 0 and 1 show picture column 0, black, and columns 2 and 3 show
    // column 1, white.
    void shouldBlendFractionalRatiosAndRepeatWholeOnes()
    {
        Board board(stripedJpeg(60, 22));
        const QImage shot = board.shot();
        QCOMPARE(shot.size(), (QSizeF(60, 22) * ratio()).toSize());
        int blended = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const int g = grey(shot.pixel(x, shot.height() / 2));
            blended += g > 60 && g < 195;
        }
        if (ratio() == std::round(ratio())) {
            // Whole ratios repeat every picture pixel evenly: pure stripes, each ratio wide.
            QCOMPARE(blended, 0);
            for (int x = 0; x < shot.width(); ++x)
                QCOMPARE(grey(shot.pixel(x, 5)) > 127, (x / int(ratio())) % 2 == 1);
        } else {
            // Otherwise neighbours are blended, not repeated 2-1-2-1.
            QVERIFY2(blended > shot.width() / 4, qPrintable(QString::number(blended)));
        }
    }

    void shouldDrawOrdinaryPictureWhenHighResolutionOneIsBroken()
    {
        Board board(greyJpeg(60, 22));
        // The length is passed because the literal contains zero bytes, where a plain C string
        // would end: 1 + 10 + 4 + 4 = 19. The last four bytes are no JPEG, so decoding fails and
        // the ordinary grey must appear.
        board.image.setPictureHiRes(QByteArray("\x0ATJPEGImage\x04\0\0\0ABCD", 19));
        const QImage shot = board.shot();
        QVERIFY(!board.image.PictureHiResDecoded());
        QVERIFY(std::abs(grey(shot.pixel(shot.width() / 2, shot.height() / 2)) - 128) < 8);
    }

private:
    static qreal ratio() { return qApp->devicePixelRatio(); }
};

OFFSCREEN_TEST_MAIN(tst_BoardImageHiDpi)
#include "tst_boardimage_hidpi.moc"
