#pragma once
// Versioned-name bookkeeping of catalog renames and the stamp of a host catalog
// push. Name keys are "project:" + id or "material:" + id (local ids); a key
// with no stored version counts as version 1.
//
// Plain values, every field required; JSON keys are the field names. Any thread.

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

std::string projectNameKey(std::string_view projectID);   // "project:" + id
std::string materialNameKey(std::string_view materialID); // "material:" + id

// The name and version on which the host based the name it sends.
struct CatalogNameBase {
    std::string name;
    std::int64_t version = 0;

    bool operator==(const CatalogNameBase&) const = default;
    void writeJson(JsonWriter& w) const;
    static CatalogNameBase readJson(const JsonObjectReader& r);
    static CatalogNameBase readJson(JsonCursor& r);
};

// A host rename the store applied; version = base.version + 1.
struct CatalogNameReceipt {
    CatalogNameBase base;
    std::string name;
    std::int64_t version = 0;

    bool operator==(const CatalogNameReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static CatalogNameReceipt readJson(const JsonObjectReader& r);
    static CatalogNameReceipt readJson(JsonCursor& r);
};

// The stamp of one host catalog: domain, version and content digest. Compared
// exactly (hash letter case matters).
struct HostCatalogReceipt {
    std::string domainID;
    std::int64_t version = 0;
    std::string hash;

    bool operator==(const HostCatalogReceipt&) const = default;
    void writeJson(JsonWriter& w) const;
    static HostCatalogReceipt readJson(const JsonObjectReader& r);
    static HostCatalogReceipt readJson(JsonCursor& r);
};

} // namespace corvane
