// SPDX-License-Identifier: MIT
// The markers' costs, with Google Benchmark on Qt's offscreen platform: building the ring images
// of the main window's seven markers once, at one and at two device pixels per pixel, and one
// repaint of a lit marker against a bare widget that paints an image of the same size.
#include "board/RingImage.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

using namespace SetupCtrls;

namespace {
// The markers of the main window: where they lie on the photograph.
const QRect markerBounds[] = {{438, 108, 43, 26}, {7, 37, 17, 119},   {134, 37, 19, 119},
                              {255, 36, 18, 122}, {384, 136, 17, 33}, {456, 136, 41, 25},
                              {472, 16, 73, 81}};
const QRect largest = markerBounds[6];

QImage photograph()
{
    static const QImage photo =
        QImage(QStringLiteral(":/card.jpg")).convertToFormat(QImage::Format_RGB32);
    return photo;
}

// The photograph as a screen of two device pixels per pixel shows it: 1200 x 440.
QImage photographAt2x()
{
    static const QImage photo =
        QImage(QStringLiteral(":/card@2x.jpg")).convertToFormat(QImage::Format_RGB32);
    return photo;
}

// What a marker does at its first paint and when it is first lit: the photograph beneath it, at
// the screen's device pixels per pixel (the argument, 1 or 2), tinted into its three images.
void BM_BuildRingsOfSevenMarkers(benchmark::State &state)
{
    const int ratio = int(state.range(0));
    const QImage photo = ratio == 2 ? photographAt2x() : photograph();
    const RingImage::TRingStyle style = RingImage::styleOf(Highlight::htSettings);
    for (auto _ : state) {
        for (const QRect &bounds : markerBounds) {
            const QRect device(bounds.topLeft() * ratio, bounds.size() * ratio);
            const QImage base = photo.copy(device);
            const QImage rest = RingImage::buildRest(base, style);
            const QImage lit = RingImage::buildLit(base, style);
            benchmark::DoNotOptimize(rest.constBits());
            benchmark::DoNotOptimize(lit.constBits());
        }
    }
}
BENCHMARK(BM_BuildRingsOfSevenMarkers)->Arg(1)->Arg(2);

void BM_RepaintLitMarker(benchmark::State &state)
{
    QWidget window;
    window.resize(700, 300);
    auto *image = new TBoardImage(&window);
    image->setAutoSize(false);
    image->setCenterOnForm(false);
    image->setStretch(true);
    image->setGeometry(0, 0, 600, 220);
    auto *marker = new TBoardHighlight(image);
    marker->setGeometry(largest);
    marker->setCreatePopup(false);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    marker->repaint();
    marker->MouseEnter();
    for (auto _ : state)
        marker->repaint();
}
BENCHMARK(BM_RepaintLitMarker);

// The least a widget can do to show a prepared image.
class BareImage : public QWidget
{
public:
    explicit BareImage(QWidget *parent) : QWidget(parent), m_image(photograph().copy(largest))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

void BM_RepaintBareDrawImage(benchmark::State &state)
{
    // At the depth of a marker: window, photograph, marker.
    QWidget window;
    window.resize(700, 300);
    auto *photo = new QWidget(&window);
    photo->setAttribute(Qt::WA_OpaquePaintEvent);
    photo->setGeometry(0, 0, 600, 220);
    auto *bare = new BareImage(photo);
    bare->setGeometry(largest);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    bare->repaint();
    for (auto _ : state)
        bare->repaint();
}
BENCHMARK(BM_RepaintBareDrawImage);
} // namespace
