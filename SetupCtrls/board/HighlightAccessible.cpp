// SPDX-License-Identifier: MIT
#include "board/HighlightAccessible.h"

#include "TStringList.h"
#include "board/HighlightKeyboard.h"
#include "board/MarkerGroup.h"
#include "board/TBoardHighlight.h"
#include "board/TPopupForm.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Presents a board marker to assistive technology as a checkable button. Qt asks the installed
// factory for an interface, and the object made here then answers from the marker's current state
// at each query, keeping no copy of its own. Pressing goes through HighlightKeyboard, so a screen
// reader and the keyboard share one path.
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
    // The cast is unchecked and relies on the factory, which makes this interface only for the
    // class name TBoardHighlight.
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
    // Without checkable, the checked flag would have no meaning to a reader.
    result.checkable = true;
    result.checked = groupPinned(*marker());
    return result;
}

QStringList HighlightAccessible::actionNames() const
{
    // The press action is put in front of the inherited ones, and doAction() passes on whatever is
    // not a press.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void HighlightAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        HighlightKeyboard::press(*marker());
    else
        QAccessibleWidget::doAction(actionName);
}

QString HighlightAccessible::description(const TBoardHighlight &marker)
{
    const QString kind = spotWord(marker.HighlightType());
    const TRadioPanel *panel = marker.RadioPanel();
    // Line breaks and runs of spaces become single spaces, so a panel holding only blank lines
    // counts as empty and leaves just the kind and a full stop.
    const QString lines = panel ? panel->Lines()->Strings().join(u' ').simplified() : QString();
    return lines.isEmpty() ? kind + u'.' : kind + QStringLiteral(": ") + lines;
}

QString HighlightAccessible::spotWord(Highlight::THighlightType type)
{
    switch (type) {
    case Highlight::htOptions:
        return QCoreApplication::translate("HighlightAccessible", "Options spot");
    case Highlight::htCalibration:
        return QCoreApplication::translate("HighlightAccessible", "Calibration spot");
    case Highlight::htSettings:
        break;
    }
    return QCoreApplication::translate("HighlightAccessible", "Settings spot");
}

bool HighlightAccessible::groupPinned(const TBoardHighlight &marker)
{
    const QWidgetList group = MarkerGroup::of(marker);
    // One member is enough, so every marker of a group reports the same state. Pinned alone does
    // not count: the popup must exist and be visible as well.
    return std::any_of(group.begin(), group.end(), [](const QWidget *widget) {
        const auto *member = static_cast<const TBoardHighlight *>(widget);
        return member->Pinned() && member->Popup() && member->Popup()->isVisible();
    });
}

void HighlightAccessible::install()
{
    // The initialiser of a local static runs once, which is what makes repeated calls harmless.
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    Q_UNUSED(installed);
}
