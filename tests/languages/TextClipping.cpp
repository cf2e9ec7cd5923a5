// SPDX-License-Identifier: MIT
#include "TextClipping.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace {

// The window's name and the control's, as a form description names them; an unnamed window by
// its title.
QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        return widget->windowTitle();
    return QString::fromLatin1(widget->metaObject()->className());
}

QString nameChain(const QWidget *widget)
{
    return widget->isWindow() ? nameOf(widget)
                              : nameOf(widget->window()) + QLatin1Char('/') + nameOf(widget);
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *status = qobject_cast<const QStatusBar *>(widget))
        return status->currentMessage();
    return {};
}

void setTextOf(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *status = qobject_cast<QStatusBar *>(widget))
        status->showMessage(text);
}

// A text shortened with an ellipsis is whole where the pointer and a screen reader find it: in
// the tooltip and the accessible description of the control or of the one holding it.
bool wholeElsewhere(const QWidget *widget, const QString &text)
{
    const QString start = text.chopped(1).trimmed();
    const auto holds = [&](const QString &whole) {
        return whole.size() > start.size() && whole.startsWith(start);
    };
    bool tip = false;
    bool description = false;
    for (const QWidget *w : {widget, static_cast<const QWidget *>(widget->parentWidget())}) {
        if (!w)
            continue;
        tip = tip || holds(w->toolTip());
        description = description || holds(w->accessibleDescription());
    }
    return tip && description;
}

// The bounding box of the pixels where two drawings of the same size differ.
QRect difference(const QImage &a, const QImage &b)
{
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage drawn(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The ink of the widget's text when the widget has the given size. The text goes and comes back,
// and any size the widget takes from its text (a label sized to its text) is overridden.
QRect textInk(QWidget *widget, const QString &text, const QSize &size)
{
    widget->resize(size);
    const QImage withText = drawn(widget);
    setTextOf(widget, QString());
    widget->resize(size);
    const QImage withoutText = drawn(widget);
    setTextOf(widget, text);
    widget->resize(size);
    return difference(withText, withoutText);
}

// Room enough for any translation: a word-wrapped label keeps its width and grows downwards, as
// its text would flow.
QSize roomy(const QWidget *widget)
{
    const QSize size = widget->size();
    const auto *label = qobject_cast<const QLabel *>(widget);
    const int width = label && label->wordWrap() ? size.width() : size.width() * 3 + 400;
    return QSize(width, size.height() * 3 + 200);
}

// The part of the widget that its parents up to the window leave visible, in its coordinates.
QRect unclipped(const QWidget *widget)
{
    QRect visible = widget->rect();
    for (const QWidget *w = widget; !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        visible &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return visible;
}

} // namespace

namespace TextClipping {

QList<Clipped> inWindow(QWidget *window)
{
    QList<Clipped> clipped;
    QList<QWidget *> controls{window};
    controls += window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const QString text = textOf(control);
        if (text.isEmpty() || !control->isVisible() || control->window() != window)
            continue;
        const QRect geometry = control->geometry();
        const QRect shown = textInk(control, text, geometry.size());
        const QRect needed = textInk(control, text, roomy(control));
        control->setGeometry(geometry);
        // A text shortened to its width is drawn longer where it has more room: only its height
        // must be whole.
        const bool elided = text.endsWith(u'…');
        const bool cut =
            !unclipped(control).contains(shown) ||
            (elided ? shown.height() != needed.height() || !wholeElsewhere(control, text)
                    : shown.size() != needed.size());
        if (cut)
            clipped << Clipped{nameChain(control), text, shown, needed.size()};
    }
    return clipped;
}

QList<Clipped> inMenus(QMenuBar *bar)
{
    QList<Clipped> clipped;
    const QRect screen = bar->screen()->availableGeometry();
    for (QAction *entry : bar->actions()) {
        if (!entry->isVisible() || entry->isSeparator())
            continue;
        const QRect place = bar->actionGeometry(entry);
        if (place.isEmpty() || !bar->rect().contains(place))
            clipped << Clipped{nameChain(bar), entry->text(), place, place.size()};
        if (QMenu *menu = entry->menu()) {
            const QSize size = menu->sizeHint();
            if (size.width() > screen.width() || size.height() > screen.height())
                clipped << Clipped{nameChain(bar) + u'/' + entry->text(), entry->text(),
                                   QRect(QPoint(), screen.size()), size};
        }
    }
    return clipped;
}

QString describe(const QList<Clipped> &clipped)
{
    QStringList lines;
    for (const Clipped &c : clipped)
        lines << QStringLiteral("%1 \"%2\": ink %3x%4 at (%5,%6), needs %7x%8")
                     .arg(c.control, c.text)
                     .arg(c.shown.width())
                     .arg(c.shown.height())
                     .arg(c.shown.x())
                     .arg(c.shown.y())
                     .arg(c.needed.width())
                     .arg(c.needed.height());
    return lines.join(QLatin1Char('\n'));
}

} // namespace TextClipping
