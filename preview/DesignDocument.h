// SPDX-License-Identifier: MIT
#pragma once

#include "FileFollower.h"
#include "FormTextEditor.h"

#include <QObject>
#include <QUndoStack>

// A form description being designed: its text with the edits not yet saved, their history, and
// the file on disk, followed for what someone else changes there. A change on disk is taken at
// once while nothing is unsaved; otherwise the designer's user is asked first, and asked again
// before a save writes over a version on disk they have not seen.
class DesignDocument : public QObject
{
    Q_OBJECT

public:
    explicit DesignDocument(const QString &path, QObject *parent = nullptr);

    QString path() const { return m_file.path(); }
    QString fileName() const;
    const QByteArray &text() const { return m_text; }
    // Why the file could not be read; empty once it was.
    QString readError() const { return m_readError; }
    QUndoStack *undoStack() { return &m_undo; }
    bool isModified() const { return !m_undo.isClean(); }

    // Writes the text to the file when it has unsaved edits. False, with the reason in
    // saveError() (empty when the user chose to keep the version on disk), when it did not.
    bool save();
    QString saveError() const { return m_saveError; }

    // For the edit commands: makes the changes, in order, or their inverses, last first.
    enum class Direction { Forward, Backward };
    void applyChanges(const QList<SetupCtrls::FormTextEditor::Change> &changes, Direction direction,
                      const QByteArray &selection);

signals:
    // After every edit, undo and redo, and every version taken from disk; selection names the
    // component the change was about, or is empty.
    void textChanged(const QByteArray &selection);
    // After each look at the file for a change made there, whatever came of it.
    void diskChecked();

private:
    void fileChanged();
    // A version someone else wrote: taken, or kept out if the user says so.
    void offer(const QByteArray &disk);
    void take(const QByteArray &disk);

    FileFollower m_file;
    QByteArray m_text;
    // The file as this document last read or wrote it, and a later version the user chose not
    // to take.
    QByteArray m_disk;
    QByteArray m_declined;
    QString m_readError;
    QString m_saveError;
    QUndoStack m_undo;
    bool m_asking = false;
};
