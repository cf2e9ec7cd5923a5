// SPDX-License-Identifier: MIT
#include "DesignDocument.h"

#include "FormFile.h"
#include "MessageBoxService.h"
#include "PreviewLoader.h"

#include <QFileInfo>
#include <QScopedValueRollback>

using namespace SetupCtrls;

using namespace MessageBoxFlags;

DesignDocument::DesignDocument(const QString &path, QObject *parent) : QObject(parent), m_file(path)
{
    if (const std::optional<QByteArray> disk = PreviewLoader::readFile(m_file.path(), m_readError))
        m_text = m_disk = *disk;
    connect(&m_file, &FileFollower::changed, this, &DesignDocument::fileChanged);
}

QString DesignDocument::fileName() const
{
    return QFileInfo(path()).fileName();
}

bool DesignDocument::save()
{
    m_saveError.clear();
    if (!isModified())
        return true;
    // Compared and written under the file's lock, so that a tool that changes it in between
    // (setup-form-picture) is not written over unseen; the question is asked without the lock.
    QByteArray seen = m_disk;
    for (;;) {
        QByteArray theirs;
        try {
            if (!QFileInfo::exists(path())) {
                FormFile::write(path(), m_text);
                break;
            }
            FormFile::Locked file(path());
            // Also a version the user chose not to take: keeping one's edits is no leave to
            // write over it.
            if (file.content() == seen || file.content() == m_text) {
                file.replace(m_text);
                break;
            }
            theirs = file.content();
        } catch (const FormFile::Error &error) {
            m_saveError = tr("Cannot save %1: %2").arg(path(), error.reason());
            return false;
        }
        const QScopedValueRollback<bool> asking(m_asking, true);
        const int answer = MessageBoxService::show(
            tr("%1 has been changed on disk since it was read.\n\nSave your version over it?")
                .arg(fileName()),
            tr("Form Designer"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        if (answer != IDYES)
            return false;
        seen = theirs;
    }
    m_disk = m_text;
    m_declined.clear();
    m_undo.setClean();
    return true;
}

void DesignDocument::applyChanges(const QList<FormTextEditor::Change> &changes, Direction direction,
                                  const QByteArray &selection)
{
    if (direction == Direction::Forward) {
        for (const FormTextEditor::Change &change : changes)
            FormTextEditor::apply(m_text, change);
    } else {
        for (auto it = changes.crbegin(); it != changes.crend(); ++it)
            FormTextEditor::apply(m_text, FormTextEditor::inverse(*it));
    }
    emit textChanged(selection);
}

void DesignDocument::fileChanged()
{
    // While a question is open its event loop runs; what changes then is looked at after.
    if (m_asking) {
        m_file.repeat();
        return;
    }
    QString error;
    const std::optional<QByteArray> disk = PreviewLoader::readFile(path(), error);
    // A file gone keeps what is here: saving makes it again.
    if (disk && *disk != m_disk && *disk != m_declined)
        offer(*disk);
    emit diskChecked();
}

void DesignDocument::offer(const QByteArray &disk)
{
    if (isModified()) {
        const QScopedValueRollback<bool> asking(m_asking, true);
        const int answer = MessageBoxService::show(
            tr("%1 has been changed on disk.\n\nTake the version on disk and lose the changes "
               "you have not saved?")
                .arg(fileName()),
            tr("Form Designer"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (answer != IDYES) {
            m_declined = disk;
            return;
        }
    }
    take(disk);
}

void DesignDocument::take(const QByteArray &disk)
{
    m_text = m_disk = disk;
    m_declined.clear();
    m_readError.clear();
    m_undo.clear();
    emit textChanged({});
}
