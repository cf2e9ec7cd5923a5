// SPDX-License-Identifier: MIT
#include "FormFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SetupCtrls {

namespace FormFile {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SetupCtrls::FormFile", text);
}

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw Error(path, reason);
}

[[noreturn]] void failWithErrno(const QString &path)
{
    fail(path, qt_error_string(errno));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString tooLarge(qint64 maxSize)
{
    return tr("is larger than %1")
        .arg(QLocale().formattedDataSize(maxSize, 0, QLocale::DataSizeIecFormat));
}

// Refuses what is no regular file, or too large, before and after it is opened.
void checkKind(const QString &path, const struct stat &status, qint64 maxSize)
{
    if (S_ISDIR(status.st_mode))
        fail(path, tr("is a folder, not a file"));
    if (!S_ISREG(status.st_mode))
        fail(path, tr("is not a regular file"));
    if (status.st_size > maxSize)
        fail(path, tooLarge(maxSize));
}

// The descriptor of the regular file at path; a FIFO swapped in after the check is opened
// without waiting for a writer and refused by its kind.
int openRegular(const QString &path, qint64 maxSize, int flags)
{
    struct stat status;
    if (::stat(encoded(path).constData(), &status) != 0)
        failWithErrno(path);
    checkKind(path, status, maxSize);
    const int fd = ::open(encoded(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(path);
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        fail(path, qt_error_string(error));
    }
    try {
        checkKind(path, status, maxSize);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

QByteArray readAll(const QString &path, int fd, qint64 maxSize)
{
    QByteArray content;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failWithErrno(path);
        if (n == 0)
            return content;
        if (content.size() + n > maxSize)
            fail(path, tooLarge(maxSize));
        content.append(buffer, n);
    }
}

} // namespace

Error::Error(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path),
      m_reason(reason)
{}

QByteArray read(const QString &path, qint64 maxSize)
{
    const int fd = openRegular(path, maxSize, O_RDONLY);
    try {
        QByteArray content = readAll(path, fd, maxSize);
        ::close(fd);
        return content;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

void write(const QString &path, const QByteArray &data)
{
    // A write that fills the disk writes part of the data and tells nothing; the next one fails
    // and says why. Unbuffered, that happens here rather than when the file is closed, where the
    // reason would be lost.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        written = n > 0;
        done += n;
    }
    if (!written || !file.commit())
        fail(path, file.errorString());
}

bool sameFile(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    return ::stat(encoded(a).constData(), &first) == 0 &&
           ::stat(encoded(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

Locked::Locked(const QString &path, qint64 maxSize) : m_path(path)
{
    for (;;) {
        const int fd = openRegular(path, maxSize, O_RDONLY);
        int locked;
        do
            locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat held;
        struct stat named;
        if (locked == 0 && ::fstat(fd, &held) == 0 &&
            ::stat(encoded(path).constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            m_fd = fd;
            break;
        }
        const int error = errno;
        ::close(fd);
        // Another program renamed its result over the file while this one waited: lock that.
        if (locked != 0)
            fail(path, qt_error_string(error));
    }
    try {
        m_content = readAll(path, m_fd, maxSize);
    } catch (...) {
        ::close(m_fd);
        throw;
    }
}

Locked::~Locked()
{
    ::close(m_fd);
}

void Locked::replace(const QByteArray &data)
{
    write(m_path, data);
}

} // namespace FormFile

} // namespace SetupCtrls
