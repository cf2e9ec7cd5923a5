// SPDX-License-Identifier: MIT
#include "board/HighlightAccessible_p.h"

#include "TStringList.h"
#include "board/HighlightKeyboard_p.h"
#include "board/MarkerGroup_p.h"
#include "board/TBoardHighlight.h"

#include <QCoreApplication>

namespace SetupCtrls {

namespace {
// Gives screen readers a button interface for each marker, made by the factory that install()
// registers. Name, description and checked state are worked out from the marker, its panel and its
// group at each request, so nothing here needs updating when they change. A press goes to
// HighlightKeyboard::press(), the path the keyboard code offers.
QAccessibleInterface *createFor(const QString &, QObject *object)
{
    if (auto *marker = qobject_cast<TBoardHighlight *>(object))
        return new HighlightAccessible(marker);
    return nullptr;
}
} // namespace

HighlightAccessible::HighlightAccessible(QWidget *marker)
    : QAccessibleWidget(marker, QAccessible::Button)
{}

TBoardHighlight *HighlightAccessible::marker() const
{
    // Unchecked: the constructor accepts any QWidget, so its caller must pass a TBoardHighlight,
    // as createFor() does.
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
    result.checked = marker()->group().shownPinned();
    return result;
}

QStringList HighlightAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void HighlightAccessible::doAction(const QString &actionName)
{
    // Must accept the name that actionNames() adds; the base handles its own names.
    if (actionName == pressAction())
        HighlightKeyboard::press(*marker());
    else
        QAccessibleWidget::doAction(actionName);
}

QString HighlightAccessible::description(const TBoardHighlight &marker)
{
    const QString kind = spotWord(marker.HighlightType());
    const TRadioPanel *panel = marker.RadioPanel();
    // Line breaks and runs of spaces become single spaces, so "Set JP1" and "  to 2-3" read
    // "Settings spot: Set JP1 to 2-3". Blank lines alone count as no text.
    const QString lines = panel ? panel->Lines()->Strings().join(u' ').simplified() : QString();
    return lines.isEmpty() ? kind + u'.' : kind + QStringLiteral(": ") + lines;
}

QString HighlightAccessible::spotWord(Highlight::THighlightType type)
{
    switch (type) {
    case Highlight::htOptions:
        // This class is no QObject and has no tr() of its own, so the translation context is
        // spelled out.
        return QCoreApplication::translate("SetupCtrls::HighlightAccessible", "Options spot");
    case Highlight::htCalibration:
        return QCoreApplication::translate("SetupCtrls::HighlightAccessible", "Calibration spot");
    case Highlight::htSettings:
        break;
    }
    return QCoreApplication::translate("SetupCtrls::HighlightAccessible", "Settings spot");
}

// Call before a marker's interface is first requested, because Qt keeps the one it has made.
void HighlightAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(createFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace SetupCtrls
