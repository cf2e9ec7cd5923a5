// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "board/Highlight.h"
#include "board/RingImage.h"

#include <QColor>
#include <QTest>

#include <cstdlib>

using namespace SetupCtrls;

using Type = Highlight::THighlightType;

namespace {
using Band = RingImage::TRingImages::TBand;

// The images are the same size and no channel of theirs differs by more than one.
bool nearlyEqual(const QImage &a, const QImage &b)
{
    // Sizes are compared first, so the loops never read outside the second image. Alpha is left
    // out of the comparison.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                std::abs(qBlue(p) - qBlue(q)) > 1)
                return false;
        }
    }
    return true;
}
// The values are those of TBand, so a number from a data row can be cast back to a band, while the
// rows can use the short names.
enum Image { Rest = Band::Rest, Lit = Band::Lit, Glow = Band::Glow };

// A grey 17 x 17 fixture: column 15 of row 8 lies exactly on radius 0.875, and the grey 102
// turns several results into exact halves.
QImage tinted(Type type, Image which)
{
    // With 17 pixels the centre is pixel 8 and the half side is 8, so column 15 lies at (15 - 8) /
    // 8 = 0.875 and column 16 at exactly 1.
    QImage base(17, 17, QImage::Format_RGB32);
    base.fill(qRgb(102, 102, 102));
    const RingImage::TRingStyle style = RingImage::styleOf(type);
    const RingImage::TRingImages images{RingImage::buildRest(base, style),
                                        RingImage::buildLit(base, style)};
    // The copy has pixels of its own, so the result does not depend on the local images, which end
    // with this function.
    return images.image(Band(which)).copy();
}
} // namespace

// Compares tinted pixels with values worked out by hand, then uses TintRing on the whole image as
// the measure for the combined and partial builds.
class tst_RingImage : public QObject
{
    Q_OBJECT

private slots:
    void shouldTintRingPixels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("image");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        const QColor grey(102, 102, 102);
        // Enums travel through the table as int and are cast back in the test, so one helper keeps
        // the order of the four columns in one place.
        const auto row = [](const char *name, Type type, Image image, QPoint pixel, QColor c) {
            QTest::newRow(name) << int(type) << int(image) << pixel << c;
        };
        namespace B = Highlight;
        // Inside radius 0.77: weight 0.16 times the image's strength.
        row("settings rest, centre", B::htSettings, Rest, {8, 8}, QColor(114, 114, 94));
        // Lit has strength 0.75 here, so the weight is 0.16 * 0.75 = 0.12: red is 102 + 153 * 0.12
        // = 120.36, giving 120, and blue is 102 * 0.88 = 89.76, giving 90.
        row("settings lit, centre", B::htSettings, Lit, {8, 8}, QColor(120, 120, 90));
        row("settings glow, centre", B::htSettings, Glow, {8, 8}, QColor(126, 126, 86));
        // The options ring is weaker than the other two: at rest its strength is 0.25, not 0.5.
        // The weight is 0.04, so blue is 102 + 153 * 0.04 = 108.12, giving 108.
        row("options rest, centre", B::htOptions, Rest, {8, 8}, QColor(98, 98, 108));
        row("calibration rest, centre", B::htCalibration, Rest, {8, 8}, QColor(114, 94, 94));
        // On radius 0.875 the weight is 1; halves go to the even integer.
        row("settings rest, on ring", B::htSettings, Rest, {15, 8}, QColor(178, 178, 51));
        // At strength 0.75 blue is 102 * 0.25 = 25.5, which goes up to the even 26. The rest row
        // above has red at 178.5, which goes down to the even 178.
        row("settings lit, on ring", B::htSettings, Lit, {15, 8}, QColor(217, 217, 26));
        row("options rest, on ring", B::htOptions, Rest, {15, 8}, QColor(76, 76, 140));
        row("options lit, on ring", B::htOptions, Lit, {15, 8}, QColor(51, 51, 178));
        row("calibration lit, on ring", B::htCalibration, Lit, {15, 8}, QColor(217, 26, 26));
        // The glow's core turns to pure white on the ring.
        row("settings glow, on ring", B::htSettings, Glow, {15, 8}, QColor(Qt::white));
        // The ring's colour plays no part in the core: blue and yellow rings both end in white.
        row("options glow, on ring", B::htOptions, Glow, {15, 8}, QColor(Qt::white));
        // Between the radii: 1 - 8 |r - 0.875|, doubled for the glow.
        row("settings rest, between", B::htSettings, Rest, {15, 11}, QColor(131, 131, 82));
        // Pixel (15, 11) is 7 and 3 from the centre, so r = sqrt(58) / 8, about 0.952, and the
        // weight is about 0.384. Doubled it is 0.768, so red is 102 + 153 * 0.768 = 219.6, giving
        // 220. The rest row halves the weight instead and gets 131.
        row("settings glow, between", B::htSettings, Glow, {15, 11}, QColor(220, 220, 24));
        row("options glow, between", B::htOptions, Glow, {15, 11}, QColor(24, 24, 220));
        row("calibration glow, between", B::htCalibration, Glow, {15, 11}, QColor(220, 24, 24));
        // On and outside the inscribed ellipse the photograph stays as it is.
        row("settings glow, on ellipse", B::htSettings, Glow, {16, 8}, grey);
        // The corner is at r = sqrt(2), well outside the ellipse.
        row("options lit, corner", B::htOptions, Lit, {0, 0}, grey);
        row("calibration rest, corner", B::htCalibration, Rest, {16, 16}, grey);
    }
    void shouldTintRingPixels()
    {
        QFETCH(int, type);
        QFETCH(int, image);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        QCOMPARE(QColor(tinted(Type(type), Image(image)).pixel(pixel)), expected);
    }

    // Lit and glow are built in one pass; each image must be what tinting it alone gives.
    void shouldBuildEachImageAsTintRingDoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::newRow("settings, wide") << int(Type::htSettings) << QSize(23, 15);
        QTest::newRow("options, tall") << int(Type::htOptions) << QSize(9, 30);
        // A single row also takes the path for a side of one pixel, here with a real photograph
        // pattern and both lit bands.
        QTest::newRow("calibration, one row") << int(Type::htCalibration) << QSize(12, 1);
    }
    void shouldBuildEachImageAsTintRingDoes()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QImage base(size, QImage::Format_RGB32);
        // Each channel changes at its own rate along x and y, so a band taken from the wrong row
        // or column would not match.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                base.setPixel(x, y, qRgb(x * 11 % 256, y * 7 % 256, (x + y) * 5 % 256));
        }
        base.setDevicePixelRatio(2);
        const RingImage::TRingStyle style = RingImage::styleOf(Type(type));
        const RingImage::TRingImages images{RingImage::buildRest(base, style),
                                            RingImage::buildLit(base, style)};
        QCOMPARE(images.rest.size(), size);
        // Lit and glow share one image, one above the other, so it is twice as high as the
        // photograph. Sizes are in device pixels, whatever the ratio of 2 set above.
        QCOMPARE(images.lit.size(), QSize(size.width(), 2 * size.height()));
        const struct
        {
            Band band;
            float alpha;
            bool whiteCore;
        } bands[] = {{Band::Rest, style.restAlpha, false},
                     {Band::Lit, style.litAlpha, false},
                     {Band::Glow, style.glowAlpha, true}};
        for (const auto &band : bands) {
            // TintRing changes the image it is given, so each band starts from a fresh copy of the
            // untinted photograph.
            QImage alone = base.copy();
            RingImage::TintRing(alone, style.color, band.alpha, band.whiteCore);
            const QImage built = images.image(band.band);
            QCOMPARE(built.devicePixelRatio(), 2.0);
            // The match must be exact, with no tolerance: the combined pass has to round just as
            // the single one does.
            QCOMPARE(built, alone);
        }
    }

    void shouldTintOnePixelSideAsItsCentreLine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("one wide") << QSize(1, 5);
        QTest::newRow("one high") << QSize(5, 1);
        QTest::newRow("one pixel") << QSize(1, 1);
    }
    void shouldTintOnePixelSideAsItsCentreLine()
    {
        QFETCH(QSize, size);
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(102, 102, 102));
        // Half of a one-pixel side is zero, so a distance along it cannot be divided by it; such a
        // side must count as distance 0. The centre then gets the inner weight 0.16 * 0.5 = 0.08,
        // the same result as in the 17 x 17 fixture.
        RingImage::TintRing(image, TColors::clYellow, 0.5f, false);
        const QPoint centre(size.width() / 2, size.height() / 2);
        QCOMPARE(QColor(image.pixel(centre)), QColor(114, 114, 94));
        // For 1 x 5 and 5 x 1 the first pixel is the end of the centre line, at distance 1, and
        // stays grey. For a single pixel it is the centre itself, already checked.
        if (size != QSize(1, 1))
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(102, 102, 102));
    }

    void shouldTintPartOfRingAsTheWholeRingThere_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::newRow("left half") << QRect(0, 0, 20, 31);
        QTest::newRow("inner corner") << QRect(13, 7, 21, 17);
        QTest::newRow("bottom right edge") << QRect(30, 20, 11, 11);
        QTest::newRow("whole") << QRect(0, 0, 41, 31);
    }
    // A marker larger than its board has images only of the part on the board: each of their
    // pixels is the one the whole ring would have there, but for the rounding of a float.
    void shouldTintPartOfRingAsTheWholeRingThere()
    {
        QFETCH(QRect, part);
        QImage base(41, 31, QImage::Format_RGB32);
        for (int y = 0; y < base.height(); ++y) {
            // The largest values are 4 * 40 = 160 and 8 * 30 = 240, so no channel wraps and
            // neighbouring pixels always differ.
            for (int x = 0; x < base.width(); ++x)
                base.setPixel(x, y, qRgb(4 * x, 8 * y, 90));
        }
        const RingImage::TRingStyle style = RingImage::styleOf(Highlight::htOptions);
        // The ring is given in the part's own coordinates. For the part at (13, 7) it starts at
        // (-13, -7) and keeps the full 41 x 31 size, so the distances stay those of the whole
        // ring.
        const QRectF ring(QPointF(-part.topLeft()), QSizeF(base.size()));
        const QImage partBase = base.copy(part);
        QVERIFY(nearlyEqual(RingImage::buildRest(partBase, style, ring),
                            RingImage::buildRest(base, style).copy(part)));
        const QImage lit = RingImage::buildLit(base, style);
        const QImage partLit = RingImage::buildLit(partBase, style, ring);
        QVERIFY(nearlyEqual(partLit.copy(0, 0, part.width(), part.height()), lit.copy(part)));
        // The glow begins one image height down: at row 17 in the 21 x 17 part, but at row 7 + 31
        // = 38 in the whole image.
        QVERIFY(nearlyEqual(partLit.copy(0, part.height(), part.width(), part.height()),
                            lit.copy(part.translated(0, base.height()))));
        // Shifted by a pixel, it would not be.
        QVERIFY(!nearlyEqual(RingImage::buildRest(partBase, style, ring.translated(1, 0)),
                             RingImage::buildRest(base, style).copy(part)));
    }

    // A null photograph gives null images, and tinting one in place leaves it null, so callers may
    // pass a picture that is not there.
    void shouldMakeNothingOfNothing()
    {
        const RingImage::TRingStyle style = RingImage::styleOf(Highlight::htSettings);
        QVERIFY(RingImage::buildRest(QImage(), style).isNull());
        QVERIFY(RingImage::buildLit(QImage(), style).isNull());
        QImage none;
        RingImage::TintRing(none, style.color, 1.0f, true);
        QVERIFY(none.isNull());
    }
};

OFFSCREEN_TEST_MAIN(tst_RingImage)
#include "tst_ringimage.moc"
