// SPDX-License-Identifier: MIT
// The address switch in the photographs that the program's form description stores looks like
// the drawing beside it: copying the drawing onto the card as it lies in the photograph sets the
// address the drawing is for.
#include "CardArt.h"
#include "SetupCtrls.h"
#include "TMainForm.h"
#include "TPicture.h"
#include "TestMain.h"
#include "address/TBaseAddress.h"
#include "board/TBoardImage.h"

#include <QPainter>
#include <QTest>

#include <algorithm>

using namespace SetupCtrls;

namespace {

// Seen left to right: for each switch, whether its rocker stands at the top.
using Columns = QList<bool>;

int lightness(const QImage &image, const QRectF &box)
{
    const QRect r = box.toRect();
    int sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / std::max(1, r.width() * r.height());
}

// The photographed switch: seven wells evenly across the marker's rectangle, each with a white
// slider in its upper or its lower half.
Columns photoColumns(const QImage &photo, int scale)
{
    const QRectF body(438, 108, 43, 26);
    Columns columns;
    for (int k = 0; k < 7; ++k) {
        const double x = body.center().x() + (k - 3) * 5.4;
        const QRectF upper(x - 1, body.top() + 7.5, 2, 4);
        const QRectF lower(x - 1, body.bottom() - 11.5, 2, 4);
        const auto scaled = [scale](const QRectF &r) {
            return QRectF(r.topLeft() * scale, r.size() * scale);
        };
        columns << (lightness(photo, scaled(upper)) > lightness(photo, scaled(lower)));
    }
    return columns;
}

// The drawing as shown: the grey wells give the columns, a white rocker in the upper or the
// lower half of each.
Columns drawingColumns(const QImage &drawing)
{
    const QRgb well = qRgb(0x80, 0x80, 0x80);
    QRect wells;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixel(x, y) == well)
                wells |= QRect(x, y, 1, 1);
    Columns columns;
    const int middle = wells.center().y();
    for (int x = wells.left(); x <= wells.right(); ++x) {
        int run = x;
        while (run <= wells.right() && drawing.pixel(run, middle) != qRgb(0, 0, 0))
            ++run;
        if (run == x)
            continue;
        const auto white = [&](int top, int bottom) {
            int n = 0;
            for (int y = top; y <= bottom; ++y)
                for (int c = x; c < run; ++c)
                    n += drawing.pixel(c, y) == qRgb(255, 255, 255);
            return n;
        };
        columns << (white(wells.top(), middle) > white(middle, wells.bottom()));
        x = run;
    }
    return columns;
}

QImage drawn(const TPicture &picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    picture.graphic()->draw(painter, image.rect());
    return image;
}

} // namespace

class tst_CardPhotoSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetupCtrls::registerClasses(); }
    void shouldShowTheSwitchAsTheDrawingDoes_data();
    void shouldShowTheSwitchAsTheDrawingDoes();
};

void tst_CardPhotoSwitch::shouldShowTheSwitchAsTheDrawingDoes_data()
{
    QTest::addColumn<bool>("hiRes");
    QTest::newRow("photograph") << false;
    QTest::newRow("high-resolution photograph") << true;
}

void tst_CardPhotoSwitch::shouldShowTheSwitchAsTheDrawingDoes()
{
    QFETCH(bool, hiRes);
    TMainForm form;
    const int scale = hiRes ? 2 : 1;
    TPicture hiResPicture;
    hiResPicture.setData(form.BoardImage1->PictureHiRes());
    const QImage photo = drawn(hiRes ? hiResPicture : *form.BoardImage1->Picture(),
                               QSize(CardArt::PhotoWidth, CardArt::PhotoHeight) * scale);
    const Columns photographed = photoColumns(photo, scale);

    // The drawing set as the photographed switch is.
    TBaseAddress &drawing = *form.BaseBA;
    quint32 bits = 0;
    for (int i = 0; i < 7; ++i) {
        if (CardArt::AddressSwitchOn[i] == drawing.OnIsOne())
            bits |= 1u << TBaseAddress::switchBit(i, 7, drawing.LeftToRight());
    }
    drawing.setBaseAddressStr(QString::number(bits, 16));
    QCOMPARE(drawingColumns(drawing.render()), photographed);

    // The positions tell the turns apart: the drawing upright would not match.
    drawing.setOrientation(drawing.Orientation() == AddressSwitch::otDown ? AddressSwitch::otUp
                                                                          : AddressSwitch::otDown);
    QVERIFY(drawingColumns(drawing.render()) != photographed);
}

OFFSCREEN_TEST_MAIN(tst_CardPhotoSwitch)
#include "tst_cardphoto_switch.moc"
