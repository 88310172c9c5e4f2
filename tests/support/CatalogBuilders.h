#pragma once
// Minimal valid catalog records for tests: what a host push would carry, with
// only the fields a case names filled in.

#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane::test_support {

inline VeskProject project(std::string id, std::string name, std::vector<std::string> aliases = {},
                           bool available = true)
{
    VeskProject p;
    p.id = std::move(id);
    p.name = std::move(name);
    p.aliases = std::move(aliases);
    p.available = available;
    return p;
}

inline VeskMaterial material(std::string id, std::string projectID, std::string name,
                             std::vector<std::string> aliases = {}, bool completed = false)
{
    VeskMaterial m;
    m.id = std::move(id);
    m.projectID = std::move(projectID);
    m.name = std::move(name);
    m.aliases = std::move(aliases);
    m.completed = completed;
    return m;
}

// A requester as a screenshot nickname brings it.
inline VeskRequester requester(std::string id, std::string name)
{
    VeskRequester r;
    r.id = std::move(id);
    r.displayName = std::move(name);
    r.source = kScreenshotNicknameSource;
    return r;
}

// A host relation effective at `at`; its sequence number is `at` unless given.
inline VeskRelation relation(std::string requesterID, std::string projectID, std::optional<std::string> materialID,
                             std::int64_t at, std::optional<std::int64_t> seq = std::nullopt)
{
    VeskRelation r;
    r.requesterID = std::move(requesterID);
    r.projectID = std::move(projectID);
    r.materialID = std::move(materialID);
    r.seq = seq.value_or(at);
    r.sourceEventID = "host-" + std::to_string(r.seq);
    r.effectiveAt = at;
    return r;
}

} // namespace corvane::test_support
