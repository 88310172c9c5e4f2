#pragma once
// A private folder where a file is made before it moves into place, and the
// few file steps done with such a file: creating it exclusively, moving it
// without replacing anything, and removing what is left.
//
// The folder is this user's alone: made with mode 0700, or an existing one
// accepted only when it is a real folder (not a link), owned by this user and
// closed to everyone else. Without a folder named by the caller, it is
// "<name>" under $XDG_RUNTIME_DIR (when that is an absolute path to a
// folder), else "<name>-<uid>" under the temporary folder, else, when someone
// else holds those, a fresh "<name>-XXXXXX" there (mkdtemp).
//
// Failures are Error values of a failed system call: domain "POSIX", the errno
// as code, and the text "<operation> <path>: <system's reason>" as
// errnoMessage writes it.
//
// A StagingFolder object: one thread at a time (it keeps the folder it settled
// on). The free functions: any thread.

#include "platform/Error.h"

#include <QString>

#include <string_view>

namespace corvane {

class StagingFolder {
public:
    // name: the folder's name in the default places; folder: the folder to
    // use instead (nothing else is tried then).
    explicit StagingFolder(QString name, QString folder = {});

    // Makes the folder, or checks again that the one settled on is still
    // private; its path. A failure names the first place tried.
    Result<QString> ensure();
    // The folder settled on; empty until ensure() first succeeded.
    QString path() const { return m_path; }
    // A path in the folder that no file has: prefix + a new UUID + suffix.
    // Empty until ensure() first succeeded; creates nothing.
    QString newFilePath(const QString& prefix, const QString& suffix) const;

private:
    QString m_name;
    QString m_folder;
    QString m_path;
};

// Makes a private folder at path (0700), or accepts an existing one that is a
// real folder, ours and closed to others. Returns 0 or the errno (EEXIST for
// something else there).
int makePrivateFolder(const QString& path);

// Creates path exclusively (never replacing a file, never through a link),
// readable by this user alone, writes bytes and syncs them. A failed write
// removes the file again.
Result<void> writeNewPrivateFile(const QString& path, std::string_view bytes);

// Moves from to to without replacing a file at to. Across file systems the
// bytes are copied into a file newly made as writeNewPrivateFile makes it, and
// from is removed after. On failure from stays where it was.
Result<void> moveFileNoReplace(const QString& from, const QString& to);

// Removes the file at path, if any; failures are ignored (it may have moved or
// never have been written). Nothing for an empty path.
void removeFileQuietly(const QString& path);

} // namespace corvane
