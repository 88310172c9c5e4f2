#pragma once
// The read-side confinement check: an existing file or folder that is about to
// be read, copied, exported or deleted lies strictly inside a root folder and is
// reached without any symbolic link. Unlike DurableFiles::check it demands that
// the item exists with the expected kind, refuses "." and ".." instead of
// standardizing, and does not look at hard-link counts.
//
// It belongs with the diagnosis export's error type, which lives here because
// the store (below the export in the folder order) throws it too.
//
// Any thread; reads the file system, changes nothing.

#include "platform/Error.h"
#include "platform/Posix.h"

#include <exception>
#include <string>
#include <vector>

namespace corvane {

// The diagnosis export's errors: domain "OCRDiagnostics", the case as the code.
class OCRDiagnosticError : public Error {
public:
    enum class Kind { UnsafePath, MissingOriginal, ArchiveFailed, InvalidDestination };

    explicit OCRDiagnosticError(Kind kind) : Error("OCRDiagnostics", static_cast<int>(kind), description(kind)) {}
    static OCRDiagnosticError unsafePath() { return OCRDiagnosticError(Kind::UnsafePath); }

    Kind kind() const { return static_cast<Kind>(code()); }
    static const char* description(Kind kind);
};

namespace OCRDiagnostics {

// What the checked item must be.
enum class PathKind { file, directory };

// The path's pieces split at "/" with empty pieces dropped. The path must begin
// with "/" and hold no NUL, and no piece may be "." or "..": else unsafePath.
std::vector<std::string> checkedComponents(const std::string& path);

// Throws OCRDiagnosticError::unsafePath when item is not strictly below root,
// when root is not a folder or is a link, when any component from root down is
// a link, a component before the last is not a folder, or the last is not of
// the asked kind. A missing component fails with PosixError(ENOENT).
void requireSafe(const std::string& item, const std::string& root, PathKind kind);

// The same check, walked with descriptors (O_NOFOLLOW, one component at a time
// from root's descriptor); returns the item opened read-only, so a caller reads
// exactly what was checked.
UniqueFd openSafe(const std::string& item, const std::string& root, PathKind kind);

} // namespace OCRDiagnostics
} // namespace corvane
