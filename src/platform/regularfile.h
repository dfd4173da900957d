// Writing settings files through their descriptors, so that every failure is seen with the system's
// reason, and in place without a failure leaving half a file.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` at the start of the open file `fd` and flushes them to the disk. Returns the reason of a
// failure, empty on success.
QString DescriptorWriteAndSync(int fd, const QByteArray& bytes);

// Writes `bytes` over the existing regular file, which keeps its identity, owner and mode. The part that
// lies beyond the old end is written first, so that when the disk or a quota has no room for it the file
// is cut back to its old length and is byte for byte what it was. Returns the reason of a failure, empty
// on success.
QString RegularFileWriteInPlace(const QString& fileName, const QByteArray& bytes);
