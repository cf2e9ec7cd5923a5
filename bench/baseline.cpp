// SPDX-License-Identifier: MIT
// The bare-Qt baseline: a maximised main window that decodes the card photograph with Qt's own
// JPEG reader, shows it centred, and quits after its first paint. Built a second time with a
// two-entry menu bar, to tell what the menu's text costs (font loading) from what ours adds, and a
// third time as the floor: the least our window must show at its first paint (the three-entry menu
// bar and the header in 18-point bold), in the desktop's own font.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace {
class Photo : public QWidget
{
public:
    explicit Photo(QWidget *parent) : QWidget(parent), m_image(QStringLiteral(":/card.jpg")) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage((width() - m_image.width()) / 2, (height() - m_image.height()) / 2,
                          m_image);
    }

private:
    QImage m_image;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Setup"));
    auto *photo = new Photo(&window);
    window.setCentralWidget(photo);
#if defined(BASELINE_WITH_MENU)
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
#elif defined(BASELINE_FLOOR)
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Settings"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto *header = new QLabel(QStringLiteral("TRN-36 Series Settings Program"), photo);
    header->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = header->font();
    font.setPointSize(18);
    font.setBold(true);
    header->setFont(font);
    // A strip across the top of the photograph's area, as wide as the window.
    auto *layout = new QVBoxLayout(photo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addStretch();
#endif
    new FirstPaintQuit(photo);
    window.showMaximized();
    return app.exec();
}
