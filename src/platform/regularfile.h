// Settings files are regular files, or symbolic links to one. Anything else (a named pipe, a socket, a
// device, a folder) is refused from its type before it is opened, and files are opened without blocking,
// so that a named pipe put in a file's place can hang neither a read nor a write. Writes go through the
// descriptor, so that every failure is seen with the system's reason, and in place without a failure
// leaving half a file.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileType { Missing, Regular, Other };

// The type of what `fileName` names, symbolic links followed; a name that cannot be looked up counts as
// missing, as QFileInfo::exists has it. For Other, `reason` gets why the file is refused, such as "it is a
// named pipe, not a regular file".
FileType FileTypeOf(const QString& fileName, QString* reason);

// Opens a regular file for reading and returns its descriptor (close-on-exec), or -1 with the reason in
// `error`.
int RegularFileOpenForReading(const QString& fileName, QString* error);

// Writes `bytes` at the start of the open file `fd` and flushes them to the disk. Returns the reason of a
// failure, empty on success.
QString DescriptorWriteAndSync(int fd, const QByteArray& bytes);

// Writes `bytes` over the existing regular file, which keeps its identity, owner and mode. The part that
// lies beyond the old end is written first, so that when the disk or a quota has no room for it the file
// is cut back to its old length and is byte for byte what it was. Returns the reason of a failure, empty
// on success.
QString RegularFileWriteInPlace(const QString& fileName, const QByteArray& bytes);
