#include "CorvaneCaptureComponent/Assignment/CatalogNameReceipt.h"

namespace corvane {

using json::require;
using Text = std::string;
using Int = std::int64_t;

std::string projectNameKey(std::string_view projectID) { return "project:" + std::string(projectID); }
std::string materialNameKey(std::string_view materialID) { return "material:" + std::string(materialID); }

void CatalogNameBase::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("name", &CatalogNameBase::name),
        json::member("version", &CatalogNameBase::version));
    json::writeObject(w, *this, kFields);
}

CatalogNameBase CatalogNameBase::readJson(const JsonObjectReader& r)
{
    return {require<Text>(r, "name"), require<Int>(r, "version")};
}

void CatalogNameReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("base", &CatalogNameReceipt::base),
        json::member("name", &CatalogNameReceipt::name),
        json::member("version", &CatalogNameReceipt::version));
    json::writeObject(w, *this, kFields);
}

CatalogNameReceipt CatalogNameReceipt::readJson(const JsonObjectReader& r)
{
    CatalogNameReceipt c;
    c.base = require<CatalogNameBase>(r, "base");
    c.name = require<Text>(r, "name");
    c.version = require<Int>(r, "version");
    return c;
}

void HostCatalogReceipt::writeJson(JsonWriter& w) const
{
    static constexpr auto kFields = json::fields(
        json::member("domainID", &HostCatalogReceipt::domainID),
        json::member("version", &HostCatalogReceipt::version),
        json::member("hash", &HostCatalogReceipt::hash));
    json::writeObject(w, *this, kFields);
}

HostCatalogReceipt HostCatalogReceipt::readJson(const JsonObjectReader& r)
{
    HostCatalogReceipt h;
    h.domainID = require<Text>(r, "domainID");
    h.version = require<Int>(r, "version");
    h.hash = require<Text>(r, "hash");
    return h;
}

} // namespace corvane
