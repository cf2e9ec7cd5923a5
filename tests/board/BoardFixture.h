// SPDX-License-Identifier: MIT
#pragma once

#include "TForm.h"
#include "TGraphic.h"
#include "TMainMenu.h"
#include "TMenuItem.h"
#include "TPicture.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"

#include <QPainter>
#include <QTest>

// A plain-colour graphic, so the board controls are tested apart from JPEG decoding.
class SolidGraphic : public SetupCtrls::TGraphic
{
public:
    SolidGraphic(int w, int h, QColor color) : m_w(w), m_h(h), m_color(color) {}
    QByteArray className() const override { return "TSolidGraphic"; }
    int width() const override { return m_w; }
    int height() const override { return m_h; }
    // Fills the whole target whatever its size and ignores the graphic's own width and height, so
    // a stretched picture has one colour throughout and tests can compare exact pixel values.
    void draw(QPainter &painter, const QRect &dest) const override
    {
        painter.fillRect(dest, m_color);
    }
    void readData(const QByteArray &) override {}
    QByteArray writeData() const override { return {}; }
    std::unique_ptr<SetupCtrls::TGraphic> clone() const override
    {
        return std::make_unique<SolidGraphic>(m_w, m_h, m_color);
    }

private:
    int m_w;
    int m_h;
    QColor m_color;
};

// Hands a new graphic over to the picture through the unique_ptr. Tests call it again to change
// the photograph after the markers have painted.
inline void setSolidPicture(SetupCtrls::TBoardImage &image, int w, int h, QColor color = Qt::red)
{
    image.Picture()->setGraphic(std::make_unique<SolidGraphic>(w, h, color));
}

// A main window with "&File" and "&Help" menus and a grey 300 x 200 board image at (20, 30) that
// stays where it is put.
struct BoardWindow
{
    SetupCtrls::TForm form;
    SetupCtrls::TMainMenu *menu = new SetupCtrls::TMainMenu;
    SetupCtrls::TBoardImage *image = new SetupCtrls::TBoardImage;

    BoardWindow()
    {
        form.insertComponent(menu);
        form.setMenu(menu);
        for (const char *caption : {"&File", "&Help"}) {
            auto *item = new SetupCtrls::TMenuItem(&form);
            item->setCaption(QString::fromLatin1(caption));
            menu->add(item);
        }
        form.insertComponent(image);
        image->setAutoSize(false);
        image->setCenterOnForm(false);
        image->setStretch(true);
        // Control and picture are both 300 x 200, so stretching maps 1:1 and a marker's position
        // is also its position in the photograph.
        image->setGeometry(20, 30, 300, 200);
        setSolidPicture(*image, 300, 200, QColor(102, 102, 102));
        image->setMenu(menu);
        // The image ends at x = 320 and y = 230, which leaves a free strip to the right and below
        // for widgets that must not overlap it.
        form.setClientWidth(400);
        form.setClientHeight(300);
    }

    // The marker becomes a child of the image. Type and title are set before the panel because
    // they decide which markers are linked, and a panel already used by an unlinked marker is
    // refused. Names may repeat.
    SetupCtrls::TBoardHighlight *
    addMarker(const char *name, const QRect &bounds, const QString &title,
              SetupCtrls::Highlight::THighlightType type = SetupCtrls::Highlight::htSettings,
              SetupCtrls::TRadioPanel *panel = nullptr)
    {
        auto *marker = new SetupCtrls::TBoardHighlight(image);
        marker->setObjectName(QString::fromLatin1(name));
        marker->setGeometry(bounds);
        marker->setHighlightType(type);
        marker->setTitle(title);
        marker->setRadioPanel(panel);
        return marker;
    }

    // Shows the window and waits until every marker had its first paint.
    bool showPainted()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        // The list is taken once, so it must hold the markers by now. Without markers the wait
        // succeeds at once; a marker that never paints, such as one off the board, makes it time
        // out and return false.
        const auto markers = image->findChildren<SetupCtrls::TBoardHighlight *>();
        return QTest::qWaitFor([&] {
            return std::all_of(markers.begin(), markers.end(),
                               [](const SetupCtrls::TBoardHighlight *m) { return m->Prepared(); });
        });
    }

    QStringList topCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < menu->count(); ++i)
            captions << menu->item(i)->Caption();
        return captions;
    }
};
