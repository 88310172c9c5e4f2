#pragma once
// Shared by the assignment tests: a real store with real screenshots, a small
// catalog (two projects, one of them switched off), and helpers to place
// captures into deliverables and task groups the way recognition would.

#include "CaptureTestSupport.h"
#include "CatalogTestSupport.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignmentText.h"

#include <filesystem>
#include <fstream>

namespace corvane::store_test {

inline constexpr const char* kProjectA = "P-A";
inline constexpr const char* kProjectOff = "P-OFF";
inline constexpr const char* kPoster = "M-POSTER";
inline constexpr const char* kBanner = "M-BANNER";
inline constexpr const char* kOffMaterial = "M-OFF";
inline constexpr const char* kZhang = "R-ZHANG";
inline constexpr const char* kLi = "R-LI";

// 2026-03-01T08:15:30.250Z in milliseconds.
inline constexpr std::int64_t kCaptureMs = 1'772'352'930'250;
inline constexpr std::int64_t kHour = 3'600'000;

class AssignmentStore {
public:
    explicit AssignmentStore(FileCalls& calls = realCalls()) : s(calls)
    {
        s.change([](AssignmentState& next) {
            next.catalog.projects.push_back({kProjectA, "春季活动", {}, true, std::nullopt});
            next.catalog.projects.push_back({kProjectOff, "停用项目", {}, false, std::nullopt});
            for (auto [id, project, name] : {std::tuple{kPoster, kProjectA, "主视觉海报"},
                                             std::tuple{kBanner, kProjectA, "横幅"},
                                             std::tuple{kOffMaterial, kProjectOff, "旧物料"}}) {
                VeskMaterial m;
                m.id = id;
                m.projectID = project;
                m.name = name;
                next.catalog.materials.push_back(m);
            }
            next.catalog.requesters.push_back({kZhang, "张三", "host", std::nullopt});
            next.catalog.requesters.push_back({kLi, "李四", "host", std::nullopt});
        });
    }

    TaskStore& store() { return s.store(); }
    // Opens the store again over the same folder, running rules from now on.
    void reopen(std::shared_ptr<const RulesSource> rules) { s.reopen(std::move(rules)); }
    TaskStore* operator->() { return &s.store(); }
    AssignmentState state() { return s.store().committedState(); }
    TaskRecord record(const std::string& id) { return state().records.at(id); }
    CaptureAssignment assignment(const std::string& id) { return *record(id).assignment; }
    double now() const { return kCaptureTime + 3600; }
    std::string stateBytes() { return readBytes(s.root() + "/" + kStateFileName); }

    // A real capture taken offset ms after kCaptureMs.
    std::string capture(std::int64_t offsetMs = 0)
    {
        return s.capture(static_cast<double>(kCaptureMs + offsetMs) / 1000.0).id;
    }

    // Places a capture as recognition would: deliverable, project, requester
    // and group, with the given source.
    void place(const std::string& id, const std::optional<std::string>& material,
               const std::optional<std::string>& requester, const std::optional<std::string>& group,
               const std::string& source = assignment_source::kExact)
    {
        edit(id, [&](TaskRecord& r) {
            CaptureAssignment& a = *r.assignment;
            a.materialID = material;
            a.projectID = material ? std::optional<std::string>(state().catalog.material(*material)->projectID)
                                   : std::nullopt;
            a.requesterID = requester;
            a.source = source;
            r.taskGroupID = group;
        });
    }

    template <typename F>
    void edit(const std::string& id, F&& change)
    {
        s.change([&](AssignmentState& next) {
            TaskRecord r = next.records.at(id);
            change(r);
            next.records.insert_or_assign(id, std::move(r));
        });
    }

    template <typename F>
    void change(F&& edit) { s.change(std::forward<F>(edit)); }

    CaptureStore s;
};

// Rule scripts whose "resolve" answers with a proposal that drops the
// requester and every lock, in a folder that lasts as long as the object.
class ForgetfulResolveRules {
public:
    ForgetfulResolveRules()
    {
        const auto real = *resourceRules()->folder();
        for (const auto& entry : std::filesystem::directory_iterator(real))
            std::filesystem::copy_file(entry.path(), m_dir.path() + "/" + entry.path().filename().string());
        const std::string script = m_dir.path() + "/assignment.js";
        std::string text = readBytes(script);
        const std::string head = "function resolve(assignment, catalog, relations, demand, reliableDemand) {";
        const auto at = text.find(head);
        if (at == std::string::npos)
            throw std::runtime_error("resolve not found in the rule scripts");
        text.insert(at + head.size(),
                    "\n        if (assignment && assignment.requesterID) {"
                    " var dropped = JSON.parse(JSON.stringify(assignment));"
                    " delete dropped.requesterID; dropped.locks = []; return dropped; }");
        writeBytes(script, text);
    }

    std::shared_ptr<const RulesSource> source() const { return rulesIn(m_dir.path()); }

private:
    TempDir m_dir;
};

} // namespace corvane::store_test
