#pragma once
// Moving a file to the Trash, behind a small interface tests can replace.
// The real one moves it with the platform's Trash service.

#include "island-core/FileShelfStore.h"

#include <QUrl>

namespace corvane {

class Trash;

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
    // trash (the user's, or a test's own) must outlive this.
    explicit FreedesktopTrash(Trash& trash) : m_trash(trash) {}
    // Throws IslandError naming the file and the reason.
    void moveToTrash(const QUrl& file) override;

private:
    Trash& m_trash;
};

} // namespace corvane
