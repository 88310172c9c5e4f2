/*
 * Writes a shelf entry as a JSON object and reads it back, with one set of key constants for both
 * directions. Reading stops at the first bad field through reader.fail(), and holds the id and URL
 * in the form in which they will be written again.
 */
#include "island-core/ShelfItem.h"

#include "platform/Digest.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Uuid.h"

namespace corvane {

namespace {

// Record keys, also the order in which they are written (sorted).
constexpr std::string_view kAddedAt = "addedAt";
constexpr std::string_view kBookmark = "bookmark";
constexpr std::string_view kId = "id";
constexpr std::string_view kIdentity = "identity";
constexpr std::string_view kManagedRelativePath = "managedRelativePath";
constexpr std::string_view kTitle = "title";
constexpr std::string_view kUrl = "url";

} // namespace

std::string canonicalItemId(std::string id)
{
    // Changes ASCII letters only, whatever the locale; digits and hyphens pass through.
    for (char& c : id) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return id;
}

void writeShelfItem(JsonWriter& writer, const ShelfItem& item)
{
    // The calls below are what puts the keys in sorted order, so a new key belongs at its
    // alphabetical place.
    writer.beginObject();
    writer.field(kAddedAt, item.addedAt);
    // Presence decides, not content: an empty bookmark is still written.
    if (item.bookmark)
        writer.field(kBookmark, base64Encode(std::string_view(item.bookmark->data(), item.bookmark->size())));
    writer.field(kId, item.id);
    if (item.identity)
        writer.field(kIdentity, *item.identity);
    if (item.managedRelativePath)
        writer.field(kManagedRelativePath, *item.managedRelativePath);
    writer.field(kTitle, item.title);
    writer.field(kUrl, item.url.toString(QUrl::FullyEncoded));
    writer.endObject();
}

ShelfItem readShelfItem(const JsonObjectReader& reader)
{
    ShelfItem item;
    const std::string id = reader.requireString(kId);
    // Checked first because canonicalItemId() changes letters without judging the form.
    if (!isUuid(id))
        reader.fail(kId, "not a UUID");
    item.id = canonicalItemId(id);
    item.title = reader.requireString(kTitle);
    const std::string urlText = reader.requireString(kUrl);
    item.url = QUrl(QString::fromStdString(urlText), QUrl::StrictMode);
    if (urlText.empty() || !item.url.isValid())
        reader.fail(kUrl, "not a valid URL");
    // Held in the form it is written in: a "#" inside a fragment is written as
    // "%23", which Qt reads back as a different URL.
    item.url = QUrl(item.url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    // The URL has just been parsed anew, so the earlier check no longer covers it.
    if (!item.url.isValid())
        reader.fail(kUrl, "not a valid URL");
    if (const auto bookmark = reader.optionalString(kBookmark)) {
        const std::optional<std::string> bytes = base64Decode(*bookmark);
        // fail() must not return, since the bytes are dereferenced right after.
        if (!bytes)
            reader.fail(kBookmark, "not valid Base64");
        // Copies by length, so zero bytes within the bookmark survive.
        item.bookmark = QByteArray::fromStdString(*bytes);
    }
    item.identity = reader.optionalString(kIdentity);
    item.addedAt = reader.requireDouble(kAddedAt);
    item.managedRelativePath = reader.optionalString(kManagedRelativePath);
    return item;
}

} // namespace corvane
