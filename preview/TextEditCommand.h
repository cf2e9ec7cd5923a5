// SPDX-License-Identifier: MIT
#pragma once

#include "DesignDocument.h"
#include "FormTextEditor.h"

#include <QUndoCommand>

// One edit of a description as the undo history keeps it: the changes to its text, and the
// component selected before and after, so that undo and redo bring the selection back too.
class TextEditCommand : public QUndoCommand
{
public:
    // Edits of the same mergeId and the same component merge into one (a run of moves by the
    // keyboard); -1 never merges.
    TextEditCommand(DesignDocument *document, const QString &text,
                    const QList<SetupCtrls::FormTextEditor::Change> &changes,
                    const QByteArray &selectionBefore, const QByteArray &selectionAfter,
                    int mergeId = -1);

    void redo() override;
    void undo() override;
    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand *other) override;

    // Takes the command out of the history at its next undo: for an edit the reader refused.
    void discard() { m_discard = true; }

private:
    DesignDocument *m_document;
    QList<SetupCtrls::FormTextEditor::Change> m_changes;
    QByteArray m_selectionBefore;
    QByteArray m_selectionAfter;
    int m_mergeId;
    bool m_discard = false;
};
