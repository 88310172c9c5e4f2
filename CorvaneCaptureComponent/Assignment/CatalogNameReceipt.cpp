/*
 * Builds the prefixed keys for project and material names, and converts name bases, name receipts
 * and host catalog receipts to JSON and back. Each type passes one table of keys and members to
 * its writer and both its readers, so a key changed in the table changes in both directions at
 * once.
 */
#include "CorvaneCaptureComponent/Assignment/CatalogNameReceipt.h"

namespace corvane {

// The prefix keeps the two kinds apart in one string-keyed map: id "7" gives "project:7" here and
// "material:7" below. The view is turned into a string first because a literal and a string_view
// have no common operator+.
std::string projectNameKey(std::string_view projectID) { return "project:" + std::string(projectID); }
std::string materialNameKey(std::string_view materialID) { return "material:" + std::string(materialID); }

namespace {
constexpr auto kCatalogNameBaseFields = json::fields(
    json::member("name", &CatalogNameBase::name),
    json::member("version", &CatalogNameBase::version));
} // namespace

void CatalogNameBase::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCatalogNameBaseFields);
}

CatalogNameBase CatalogNameBase::readJson(const JsonObjectReader& r)
{
    return json::readObject<CatalogNameBase>(r, kCatalogNameBaseFields);
}

CatalogNameBase CatalogNameBase::readJson(JsonCursor& r)
{
    return json::readObject<CatalogNameBase>(r, kCatalogNameBaseFields);
}

namespace {
// name and version repeat the key names of CatalogNameBase but are bound to this type's own
// members, so editing one table leaves the other as it was.
constexpr auto kCatalogNameReceiptFields = json::fields(
    json::member("base", &CatalogNameReceipt::base),
    json::member("name", &CatalogNameReceipt::name),
    json::member("version", &CatalogNameReceipt::version));
} // namespace

void CatalogNameReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kCatalogNameReceiptFields);
}

CatalogNameReceipt CatalogNameReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<CatalogNameReceipt>(r, kCatalogNameReceiptFields);
}

CatalogNameReceipt CatalogNameReceipt::readJson(JsonCursor& r)
{
    return json::readObject<CatalogNameReceipt>(r, kCatalogNameReceiptFields);
}

namespace {
// AssignmentState keeps one optional record of this type in hostCatalogAck, so renaming a key here
// changes the format of the state file.
constexpr auto kHostCatalogReceiptFields = json::fields(
    json::member("domainID", &HostCatalogReceipt::domainID),
    json::member("version", &HostCatalogReceipt::version),
    json::member("hash", &HostCatalogReceipt::hash));
} // namespace

void HostCatalogReceipt::writeJson(JsonWriter& w) const
{
    json::writeObject(w, *this, kHostCatalogReceiptFields);
}

HostCatalogReceipt HostCatalogReceipt::readJson(const JsonObjectReader& r)
{
    return json::readObject<HostCatalogReceipt>(r, kHostCatalogReceiptFields);
}

HostCatalogReceipt HostCatalogReceipt::readJson(JsonCursor& r)
{
    return json::readObject<HostCatalogReceipt>(r, kHostCatalogReceiptFields);
}

} // namespace corvane
