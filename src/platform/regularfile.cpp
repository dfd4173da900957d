#include "platform/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ReasonOf(mode_t mode) {
    const char* what = nullptr;
    if (S_ISDIR(mode))
        what = "a directory";
    else if (S_ISFIFO(mode))
        what = "a named pipe";
    else if (S_ISSOCK(mode))
        what = "a socket";
    else if (S_ISCHR(mode))
        what = "a character device";
    else if (S_ISBLK(mode))
        what = "a block device";
    if (!what)
        return QStringLiteral("it is not a regular file");
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(what));
}

// O_NONBLOCK: a named pipe swapped in after the type was looked at opens at once (or fails) instead of
// waiting for its other end; on a regular file the flag changes nothing. Returns the descriptor, or -1
// with the reason in `error`.
int OpenRegular(const QString& fileName, int access, off_t* size, QString* error) {
    const int fd = ::open(QFile::encodeName(fileName).constData(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        *error = qt_error_string(errno);
    else if (!S_ISREG(info.st_mode))
        *error = ReasonOf(info.st_mode);
    else {
        *size = info.st_size;
        return fd;
    }
    ::close(fd);
    return -1;
}

// Writes bytes [from, to) of `bytes` at their own offset; false with errno set on a failure.
bool WriteRange(int fd, const QByteArray& bytes, qsizetype from, qsizetype to) {
    while (from < to) {
        const ssize_t written =
            ::pwrite(fd, bytes.constData() + from, static_cast<size_t>(to - from), static_cast<off_t>(from));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO; // no progress, and no reason given
            return false;
        }
        from += written;
    }
    return true;
}

} // namespace

FileType FileTypeOf(const QString& fileName, QString* reason) {
    struct stat info {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return FileType::Missing;
    if (S_ISREG(info.st_mode))
        return FileType::Regular;
    *reason = ReasonOf(info.st_mode);
    return FileType::Other;
}

int RegularFileOpenForReading(const QString& fileName, QString* error) {
    off_t size = 0;
    return OpenRegular(fileName, O_RDONLY, &size, error);
}

QString DescriptorWriteAndSync(int fd, const QByteArray& bytes) {
    if (!WriteRange(fd, bytes, 0, bytes.size()) || ::fsync(fd) != 0)
        return qt_error_string(errno);
    return {};
}

QString RegularFileWriteInPlace(const QString& fileName, const QByteArray& bytes) {
    QString error;
    off_t size = 0;
    const int fd = OpenRegular(fileName, O_WRONLY, &size, &error);
    if (fd < 0)
        return error;
    const auto oldSize = static_cast<qsizetype>(size);
    const qsizetype newSize = bytes.size();
    // The new end first, flushed to the disk so that a network file system or a quota reports a lack of
    // room now; the old text is then still whole and gets its length back.
    if (newSize > oldSize && (!WriteRange(fd, bytes, oldSize, newSize) || ::fsync(fd) != 0)) {
        error = qt_error_string(errno);
        if (::ftruncate(fd, size) == 0)
            ::fsync(fd);
        ::close(fd);
        return error;
    }
    // Over the old text, which takes no new room, then cut to the new length.
    if (!WriteRange(fd, bytes, 0, std::min(oldSize, newSize)) ||
        (newSize < oldSize && ::ftruncate(fd, static_cast<off_t>(newSize)) != 0) || ::fsync(fd) != 0) {
        error = qt_error_string(errno);
        ::close(fd);
        return error;
    }
    if (::close(fd) != 0)
        return qt_error_string(errno);
    return {};
}
