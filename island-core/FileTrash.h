#pragma once
// Moving a file to the Trash, behind a small interface tests can replace.
// The real one uses the freedesktop Trash of the file's volume.

#include "island-core/FileShelfStore.h"

#include <QUrl>

namespace corvane {

class FileTrash {
public:
    virtual ~FileTrash() = default;
    // Throws when the file could not be moved.
    virtual void moveToTrash(const QUrl& file) = 0;
    // As the shelf's trash callback; the trash must outlive it.
    TrashFunction asFunction();
};

class FreedesktopTrash final : public FileTrash {
public:
    // The platform's Trash; throws IslandError naming the file and the reason.
    void moveToTrash(const QUrl& file) override;
};

} // namespace corvane
