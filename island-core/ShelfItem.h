#pragma once
// One entry of the file shelf: a reference to a local file, a staged copy kept
// in the shelf's staging folder, or a Figma link. Plain value; any thread.

#include "island-core/IslandTask.h"

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <string>

namespace corvane {

class JsonObjectReader;
class JsonWriter;

struct ShelfItem {
    std::string id;    // upper-case UUID text
    std::string title;
    QUrl url;          // file URL for references and staged copies; canonical link otherwise
    std::optional<QByteArray> bookmark;
    std::optional<std::string> identity;
    IslandDate addedAt = 0;
    std::optional<std::string> managedRelativePath; // staged copies only

    bool isStaged() const { return managedRelativePath.has_value(); }
    bool operator==(const ShelfItem&) const = default;
};

// An entry id in its canonical upper-case text form; ids that differ only in
// letter case name the same entry.
std::string canonicalItemId(std::string id);

// The JSON object of an entry in "shelves.json": keys sorted, absent optional
// keys left out, "addedAt" in seconds since 2001, "bookmark" in Base64.
void writeShelfItem(JsonWriter& writer, const ShelfItem& item);
// Requires "id", "title", "url", "addedAt"; null optional keys read as absent.
// Throws JsonDecodeError for a wrong type, a malformed UUID, URL or Base64.
ShelfItem readShelfItem(const JsonObjectReader& reader);

} // namespace corvane
