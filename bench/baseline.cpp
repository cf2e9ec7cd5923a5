// The bare-Qt baseline: a maximised main window that decodes the card photograph with Qt's own
// JPEG reader, shows it centred, and quits after its first paint. Built a second time with a
// two-entry menu bar, to tell what the menu's text costs (font loading) from what ours adds.
#include "FirstPaintQuit.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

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
#ifdef BASELINE_WITH_MENU
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
#endif
    new FirstPaintQuit(photo);
    window.showMaximized();
    return app.exec();
}
