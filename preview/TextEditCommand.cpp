// SPDX-License-Identifier: MIT
#include "TextEditCommand.h"

using namespace SetupCtrls;

// Keeps one batch of text changes and plays it on the document, forward for redo and backward for
// undo. The constructor applies nothing, since QUndoStack calls redo() when the command is pushed.
TextEditCommand::TextEditCommand(DesignDocument *document, const QString &text,
                                 const QList<FormTextEditor::Change> &changes,
                                 const QByteArray &selectionBefore,
                                 const QByteArray &selectionAfter, int mergeId)
    : QUndoCommand(text), m_document(document), m_changes(changes),
      m_selectionBefore(selectionBefore), m_selectionAfter(selectionAfter), m_mergeId(mergeId)
{}

void TextEditCommand::redo()
{
    m_document->applyChanges(m_changes, DesignDocument::Direction::Forward, m_selectionAfter);
}

void TextEditCommand::undo()
{
    m_document->applyChanges(m_changes, DesignDocument::Direction::Backward, m_selectionBefore);
    // QUndoStack deletes a command that is obsolete after its undo.
    if (m_discard)
        setObsolete(true);
}

bool TextEditCommand::mergeWith(const QUndoCommand *other)
{
    // The cast relies on QUndoStack offering only commands with the same id.
    const auto *next = static_cast<const TextEditCommand *>(other);
    // The next edit must start and end on the component this one ended on, so m_selectionAfter
    // stays right after the merge.
    if (next->m_selectionBefore != m_selectionAfter || next->m_selectionAfter != m_selectionAfter)
        return false;
    m_changes += next->m_changes;
    return true;
}
