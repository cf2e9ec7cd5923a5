#include "board/HighlightAccessible.h"

#include "ExactCast.h"
#include "TStringList.h"
#include "board/TBoardHighlight.h"
#include "board/TPopupForm.h"

#include <algorithm>

namespace {
QString kindOf(TBoardHighlight::THighlightType type)
{
    switch (type) {
    case TBoardHighlight::htOptions:
        return QStringLiteral("Options");
    case TBoardHighlight::htCalibration:
        return QStringLiteral("Calibration");
    case TBoardHighlight::htSettings:
        break;
    }
    return QStringLiteral("Settings");
}

// The marker and the markers linked to it.
QList<TBoardHighlight *> groupOf(const TBoardHighlight &marker)
{
    QList<TBoardHighlight *> group{const_cast<TBoardHighlight *>(&marker)};
    const QWidget *board = marker.parentWidget();
    if (!board)
        return group;
    for (QObject *child : board->children()) {
        auto *other = exactCast<TBoardHighlight>(child);
        if (other && other != &marker && other->Title() == marker.Title() &&
            other->HighlightType() == marker.HighlightType())
            group << other;
    }
    return group;
}

QAccessibleInterface *createFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("TBoardHighlight") && object && object->isWidgetType())
        return new HighlightAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

HighlightAccessible::HighlightAccessible(QWidget *marker)
    : QAccessibleWidget(marker, QAccessible::Button)
{}

TBoardHighlight *HighlightAccessible::marker() const
{
    return static_cast<TBoardHighlight *>(widget());
}

QString HighlightAccessible::text(QAccessible::Text t) const
{
    // Names and descriptions given to the widget itself win.
    const QString given = QAccessibleWidget::text(t);
    if (!given.isEmpty())
        return given;
    switch (t) {
    case QAccessible::Name:
        return marker()->PopupCaption();
    case QAccessible::Description:
        return description(*marker());
    default:
        return given;
    }
}

QAccessible::State HighlightAccessible::state() const
{
    QAccessible::State result = QAccessibleWidget::state();
    result.checkable = true;
    result.checked = groupPinned(*marker());
    return result;
}

QStringList HighlightAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void HighlightAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        marker()->Press();
    else
        QAccessibleWidget::doAction(actionName);
}

QString HighlightAccessible::description(const TBoardHighlight &marker)
{
    const QString kind = kindOf(marker.HighlightType()) + QStringLiteral(" spot");
    const TRadioPanel *panel = marker.RadioPanel();
    const QString lines = panel ? panel->Lines()->Strings().join(u' ').simplified() : QString();
    return lines.isEmpty() ? kind + u'.' : kind + QStringLiteral(": ") + lines;
}

bool HighlightAccessible::groupPinned(const TBoardHighlight &marker)
{
    const QList<TBoardHighlight *> group = groupOf(marker);
    return std::any_of(group.begin(), group.end(), [](const TBoardHighlight *member) {
        return member->Pinned() && member->Popup() && member->Popup()->isVisible();
    });
}

void HighlightAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void HighlightAccessible::announcePinned(const TBoardHighlight &marker)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    for (TBoardHighlight *member : groupOf(marker)) {
        QAccessibleStateChangeEvent event(member, changed);
        QAccessible::updateAccessibility(&event);
    }
}
