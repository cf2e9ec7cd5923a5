// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace SetupCtrls {

// The files of the form tools and the previewer: a form description, a schema, a photograph.
// Only a regular file is read, and only up to a bound, so that a FIFO, a device such as
// /dev/zero (or a link to one) or a folder given in its place is refused at once instead of
// being waited for or read until memory runs out. A file is written whole or not at all, and a
// failure says why, a full disk as a full disk.
namespace FormFile {

// Larger than any description of two photographs at the largest size a JPEG is taken.
inline constexpr qint64 MaxDescriptionSize = qint64(80) * 1024 * 1024;
inline constexpr qint64 MaxJpegSize = qint64(16) * 1024 * 1024;

// A file that cannot be read or written: what() is "path: reason", in the user's language.
class PLATFORM_EXPORT Error : public std::runtime_error
{
public:
    Error(const QString &path, const QString &reason);
    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// The whole content of the regular file at path, following links; throws Error for anything
// else, or for a file larger than maxSize.
PLATFORM_EXPORT QByteArray read(const QString &path, qint64 maxSize = MaxDescriptionSize);

// Replaces the file at path with data by writing a new file beside it and renaming it over the
// old one, which stays as it was when anything fails; throws Error.
PLATFORM_EXPORT void write(const QString &path, const QByteArray &data);

// Whether both paths name one file, by its identity (device and inode), whatever links or names
// lead to it; false when either does not exist.
PLATFORM_EXPORT bool sameFile(const QString &a, const QString &b);

// A file read under an exclusive lock that is held until the object goes, so that two programs
// that change the same file one after the other each start from the other's result. Waits for
// the lock; a file renamed over the locked one while waiting is read instead.
class PLATFORM_EXPORT Locked
{
public:
    // Throws Error as read() does.
    explicit Locked(const QString &path, qint64 maxSize = MaxDescriptionSize);
    ~Locked();
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

    const QByteArray &content() const { return m_content; }
    // write() while the lock is held.
    void replace(const QByteArray &data);

private:
    QString m_path;
    int m_fd = -1;
    QByteArray m_content;
};

} // namespace FormFile

} // namespace SetupCtrls
