#pragma once
// The bridge to the rule scripts (resources/Rules): a RulesSource says where
// the five scripts and the call helper are and keeps their text once read;
// each thread evaluates a source's text once in a JavaScript engine of its
// own, and each call applies one entry of the scripts' global
// `AssignmentEngine` to JSON arguments and decodes the JSON answer.
//
// Arguments never become script source: the argument array is serialised with
// our JSON writer, handed to the engine as a string value and parsed there with
// the engine's own JSON.parse (captured by the call helper before the scripts
// ran); the entry is looked up by one of the thirteen fixed names and applied
// with no receiver; its answer is turned into JSON text inside the engine. The
// engine exposes no object of the system, so a script cannot call back into us.
//
// Threads: any thread. Each thread that runs a source keeps one engine for it,
// made on that thread's first call, only ever used and destroyed by that
// thread: it goes as the thread ends, or once the source has gone (at once on
// the thread that destroys the source, else at that thread's next call of any
// source). The process needs a QCoreApplication before the first call, and the
// source must go before it. Calls on one thread are sequential.
// Failures: every failure (no rules folder, a script that cannot be read as
// UTF-8, an exception while the scripts are evaluated or while an entry runs, an
// unknown entry, an argument that cannot be encoded, an answer that is not JSON
// or not of the expected shape) throws RulesError; nothing of a failed attempt is
// kept, so the next call tries again.

#include "CorvaneCaptureComponent/Assignment/AssignmentCatalog.h"
#include "CorvaneCaptureComponent/Assignment/AttachmentVersionLayout.h"
#include "CorvaneCaptureComponent/Assignment/CaptureAssignment.h"
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"
#include "CorvaneCaptureComponent/Assignment/RuleDecisions.h"

#include "platform/Error.h"

#include <QJsonObject>
#include <QJsonValue>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct TaskRecord;

// Any failure of the rule scripts (domain "AssignmentRules", code 1); the text
// says which entry and why.
class RulesError : public Error {
public:
    explicit RulesError(const std::string& text) : Error("AssignmentRules", 1, text) {}
};

namespace AssignmentRules {
struct ScriptEngine;
namespace detail {
struct SourceAccess;
}
} // namespace AssignmentRules

// Where the rule scripts come from, and their text once read. `main` makes one
// and shares it (the store keeps it); a test makes one per folder it wants.
// Any thread; not copied (shared by pointer).
class RulesSource {
public:
    // folder: where the five scripts and the call helper are; none when no
    // rules folder is known, and then every use fails with RulesError.
    explicit RulesSource(std::optional<std::filesystem::path> folder);
    // Destroys this thread's engine of the source; other threads destroy
    // theirs on their own. No call may still run.
    ~RulesSource();
    RulesSource(const RulesSource&) = delete;
    RulesSource& operator=(const RulesSource&) = delete;

    const std::optional<std::filesystem::path>& folder() const { return m_folder; }
    // Unique among the sources of this process, never reused, even by a new
    // source at an old address.
    std::uint64_t id() const { return m_id; }
    // The five scripts joined with "\n", read on first use (again after a failed
    // read) and then kept for the source's life. Throws RulesError.
    std::shared_ptr<const std::string> text() const;
    // How many times this source's scripts were evaluated cleanly (once per
    // thread that ran them).
    std::uint64_t evaluationCount() const { return m_evaluations.load(); }
    // Engines kept now, one per thread that ran the source and has not ended.
    std::size_t engineCount() const;
    // Engines alive in the process, of every source and thread.
    static std::size_t enginesAlive();

    // The call helper and the five scripts joined with "\n".
    struct Scripts {
        std::shared_ptr<const std::string> invoker;
        std::shared_ptr<const std::string> rules;
    };

private:
    friend struct AssignmentRules::detail::SourceAccess;
    struct Engines;

    // Both read on first use (again after a failed read). Throws RulesError.
    Scripts scripts() const;
    // The calling thread's engine, built on its first call. Throws RulesError.
    AssignmentRules::ScriptEngine& engineOfThisThread() const;

    std::optional<std::filesystem::path> m_folder;
    std::uint64_t m_id;
    mutable std::mutex m_textMutex; // guards m_scripts while it is read
    mutable Scripts m_scripts;      // set once all six files were read
    mutable std::atomic<std::uint64_t> m_evaluations{0};
    const std::unique_ptr<Engines> m_engines;
};

// The argument list of one call, kept as the JSON text of each element. Records
// are written with their own coders; absent optional texts become null.
class RuleArguments {
public:
    RuleArguments& text(std::string_view value);
    RuleArguments& optionalText(const std::optional<std::string>& value); // null when absent
    RuleArguments& flag(bool value);
    RuleArguments& integer(std::int64_t value);
    // A dictionary built by the caller, written as it stands (its keys in its own order).
    RuleArguments& object(const QJsonObject& value);
    // Any JSON value built by the caller (an array of prepared objects, say).
    RuleArguments& json(const QJsonValue& value);

    // A record or a list of records. Throws RulesError when it cannot be encoded
    // (a non-finite score).
    template <typename T>
    RuleArguments& value(const T& v)
    {
        return appendWritten([&](JsonWriter& w) {
            if constexpr (requires { v.writeJson(w); })
                v.writeJson(w);
            else
                json::writeValue(w, v);
        });
    }

    // An element kept from encodedText(), appended as it stands.
    RuleArguments& encoded(std::string text);
    // The text value(v) appends, for a caller that keeps it between calls.
    // Throws RulesError as value() does.
    template <typename T>
    static std::string encodedText(const T& v)
    {
        RuleArguments one;
        one.value(v);
        return std::move(one.m_elements.back());
    }

    // The whole list as one compact JSON array, slashes escaped.
    std::string arrayText() const;

private:
    template <typename F>
    RuleArguments& appendWritten(F&& write);
    static JsonWriteOptions writeOptions();

    std::vector<std::string> m_elements;
};

namespace AssignmentRules {

// The thirteen entries of `AssignmentEngine`; no other name is ever called.
namespace entry {
inline constexpr const char* kProcessOCR = "processOCR";
inline constexpr const char* kCreationResolution = "creationResolution";
inline constexpr const char* kReviveIfCompleted = "reviveIfCompleted";
inline constexpr const char* kValid = "valid";
inline constexpr const char* kRelations = "relations";
inline constexpr const char* kRecent = "recent";
inline constexpr const char* kCandidates = "candidates";
inline constexpr const char* kResolve = "resolve";
inline constexpr const char* kRounds = "rounds";
inline constexpr const char* kNormalized = "normalized";
inline constexpr const char* kMatchKey = "matchKey";
inline constexpr const char* kAcceptedDemand = "acceptedDemand";
inline constexpr const char* kSameScreenshotRound = "sameScreenshotRound";
} // namespace entry

bool isEntryName(std::string_view name);

// Where the scripts are read from. locator is the value of the variable
// "CORVANE_ASSIGNMENT_RULES" when it is set: it names a file, and the scripts
// are read beside it, whatever it is (its last component goes even when
// written with a trailing slash; "." when nothing is left). Otherwise the
// resource folder's "Rules"; with neither, none. Pure: reads no environment.
std::optional<std::filesystem::path> rulesFolder(const std::optional<std::string>& locator,
                                                 const std::optional<std::filesystem::path>& resources);

// Calls an entry of rules and returns its answer as JSON text (exactly what
// the engine's JSON.stringify produced).
std::string callJson(const RulesSource& rules, std::string_view name, const RuleArguments& arguments);

// Applies the entry to each argument list in turn, all in one call into the
// engine, and returns each answer's JSON text in order. The first failure
// fails the whole call; nothing is returned for the others.
std::vector<std::string> callJsonEach(const RulesSource& rules, std::string_view name,
                                      const std::vector<RuleArguments>& calls);

// One application in callJsonShared: the entry receives the values at list as
// one array, then the value at last.
struct SharedCall {
    std::string_view entry;
    std::vector<std::size_t> list;
    std::size_t last = 0;
};

// Applies entries to arguments drawn from one set of values (JSON texts, each
// parsed once in the engine and frozen there, so no call can change what the
// next receives), all in one call into the engine; each answer's JSON text in
// order. The first failure fails the whole call.
std::vector<std::string> callJsonShared(const RulesSource& rules, const std::vector<std::string_view>& values,
                                        const std::vector<SharedCall>& calls);

// Decodes one JSON answer into T: a text, Int64, flag, record, list of them, or
// std::optional of one of these (JSON null reads as absent). Throws RulesError.
template <typename T>
T decodeAnswer(std::string_view name, const std::string& answer);

// callJson + decodeAnswer.
template <typename T>
T call(const RulesSource& rules, std::string_view name, const RuleArguments& arguments)
{
    return decodeAnswer<T>(name, callJson(rules, name, arguments));
}

// ---- typed entries ----

OCRDecision processOCR(const RulesSource& rules, const QJsonObject& recognition, const CaptureAssignment& assignment,
                       const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                       const TitleContext& titleContext);

CreationDecision creationResolution(const RulesSource& rules, const std::string& projectID, const std::string& name,
                                    const std::optional<std::string>& requesterID, bool reuseExisting,
                                    const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations);

std::optional<WorkflowRevival> reviveIfCompleted(const RulesSource& rules, const std::string& status,
                                                 const DemandEvent& event, const std::vector<WorkflowRevival>& history);

bool valid(const RulesSource& rules, const VeskMaterial& material, const AssignmentCatalog& catalog);

// Records are passed in the order given.
std::vector<VeskRelation> relations(const RulesSource& rules, const std::vector<const TaskRecord*>& records,
                                    const AssignmentCatalog& catalog);
std::vector<VeskRelation> relations(const RulesSource& rules, const std::vector<TaskRecord>& records,
                                    const AssignmentCatalog& catalog);

RecentDecision recent(const RulesSource& rules, const std::optional<std::string>& requesterID,
                      const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                      const std::optional<std::string>& projectID);

std::vector<VeskMaterial> candidates(const RulesSource& rules, const CaptureAssignment& assignment,
                                     const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations);

CaptureAssignment resolve(const RulesSource& rules, const CaptureAssignment& assignment,
                          const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                          const std::string& demand, bool reliableDemand);

// Passes on only the records whose assignment carries materialID, in their order.
std::vector<MaterialRound> rounds(const RulesSource& rules, const std::vector<const TaskRecord*>& records,
                                  const std::string& materialID);
std::vector<MaterialRound> rounds(const RulesSource& rules, const std::vector<TaskRecord>& records,
                                  const std::string& materialID);

// The four entries without an operation of their own, typed for convenience.
std::string normalized(const RulesSource& rules, std::string_view text);
std::string matchKey(const RulesSource& rules, std::string_view name);
bool acceptedDemand(const RulesSource& rules, const DemandEvent& event);
bool sameScreenshotRound(const RulesSource& rules, std::int64_t earlierAt, std::int64_t laterAt);

} // namespace AssignmentRules

// ---- template definitions ----

template <typename F>
RuleArguments& RuleArguments::appendWritten(F&& write)
{
    std::string element;
    try {
        JsonWriter w(element, writeOptions());
        write(w);
    } catch (const std::exception& error) {
        throw RulesError(std::string("rule argument cannot be encoded: ") + error.what());
    }
    m_elements.push_back(std::move(element));
    return *this;
}

namespace AssignmentRules {

namespace detail {
// Parses any JSON text (a scalar included) into one value; throws RulesError.
QJsonValue parseAnswer(std::string_view name, const std::string& answer);
[[noreturn]] void failAnswer(std::string_view name, const std::string& why);

template <typename T>
struct AnswerReader {
    static T read(const QJsonValue& v, const std::string& path) { return json::readValue<T>(v, path); }
};
template <typename T>
struct AnswerReader<std::optional<T>> {
    static std::optional<T> read(const QJsonValue& v, const std::string& path)
    {
        if (v.isNull())
            return std::nullopt;
        return json::readValue<T>(v, path);
    }
};
} // namespace detail

template <typename T>
T decodeAnswer(std::string_view name, const std::string& answer)
{
    const QJsonValue value = detail::parseAnswer(name, answer);
    try {
        return detail::AnswerReader<T>::read(value, "answer");
    } catch (const std::exception& error) {
        detail::failAnswer(name, error.what());
    }
}

} // namespace AssignmentRules
} // namespace corvane
