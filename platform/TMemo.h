// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"
#include "TStringList.h"

#include <QPlainTextEdit>

namespace SetupCtrls {

// A multi-line text box whose text is its Lines.
class PLATFORM_EXPORT TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(TStringList *Lines READ Lines WRITE setLines)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE setScrollBars)

public:
    // Also decides wrapping: ssHorizontal and ssBoth turn it off.
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    explicit TMemo(QWidget *parent = nullptr);

    TStringList *Lines() const { return m_lines; }
    // The pointer is not kept: m_lines stays the same object, so the connections made in the
    // constructor still hold.
    void setLines(TStringList *lines) { m_lines->assign(lines); }
    bool ReadOnly() const { return isReadOnly(); }
    // Defaults to ssNone.
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void setScrollBars(TScrollStyle style);

private:
    void showLines();
    void takeText();

    // Created in the constructor as a child of the memo, which deletes it.
    TStringList *m_lines;
    TScrollStyle m_scrollBars = ssNone;
    // True while one side is being written from the other; showLines() and takeText() then return
    // at once.
    bool m_syncing = false;
};

} // namespace SetupCtrls
