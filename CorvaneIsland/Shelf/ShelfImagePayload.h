#pragma once
// Image data taken from the clipboard or a drop, to be staged as a copy on the
// shelf. Only PNG and TIFF are taken; read() runs on the main thread and copies
// the bytes, validate() runs on the staging queue.

#include <QByteArray>
#include <QDateTime>

#include <string>

class QMimeData;

namespace corvane {

struct ShelfImagePayload {
    QByteArray data;
    std::string filename;

    static constexpr qint64 kMaximumBytes = 104'857'600;

    // PNG before TIFF. Throws IslandError when neither is there (or is empty)
    // and when the data is over 100 MiB. The name carries now's local time.
    static ShelfImagePayload read(const QMimeData* mime, const QDateTime& now = QDateTime::currentDateTime());
    // The bytes themselves must be a PNG or TIFF image of at least one pixel,
    // whatever type they were offered under. Throws IslandError.
    void validate() const;
};

} // namespace corvane
