#pragma once
// The bridge to the rule scripts (resources/Rules): the five scripts are read
// once per process and evaluated once per thread in a JavaScript engine of that
// thread's own; each call applies one entry of the scripts' global
// `AssignmentEngine` to JSON arguments and decodes the JSON answer.
//
// Arguments never become script source: the argument array is serialised with
// our JSON writer, handed to the engine as a string value and parsed there with
// the engine's own JSON.parse (captured before the scripts ran); the entry is
// looked up by one of the thirteen fixed names and applied with no receiver;
// its answer is turned into JSON text inside the engine. The engine exposes no
// object of the system, so a script cannot call back into us.
//
// Threads: any thread, but each thread uses only its own engine, created on its
// first call and kept for the thread's life (the process needs a
// QCoreApplication before the first call). Calls on one thread are sequential.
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

#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct TaskRecord;

// Any failure of the rule scripts; what() says which entry and why.
class RulesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

// The five scripts joined with "\n", read on first use (again after a failed
// read) and then kept for the life of the process.
std::shared_ptr<const std::string> source();

// Calls an entry and returns its answer as JSON text (exactly what the engine's
// JSON.stringify produced).
std::string callJson(std::string_view name, const RuleArguments& arguments);

// Decodes one JSON answer into T: a text, Int64, flag, record, list of them, or
// std::optional of one of these (JSON null reads as absent). Throws RulesError.
template <typename T>
T decodeAnswer(std::string_view name, const std::string& answer);

// callJson + decodeAnswer.
template <typename T>
T call(std::string_view name, const RuleArguments& arguments)
{
    return decodeAnswer<T>(name, callJson(name, arguments));
}

// ---- typed entries ----

OCRDecision processOCR(const QJsonObject& recognition, const CaptureAssignment& assignment,
                       const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                       const TitleContext& titleContext);

CreationDecision creationResolution(const std::string& projectID, const std::string& name,
                                    const std::optional<std::string>& requesterID, bool reuseExisting,
                                    const AssignmentCatalog& catalog,
                                    const std::vector<VeskRelation>& relations);

std::optional<WorkflowRevival> reviveIfCompleted(const std::string& status, const DemandEvent& event,
                                                 const std::vector<WorkflowRevival>& history);

bool valid(const VeskMaterial& material, const AssignmentCatalog& catalog);

// Records are passed in the order given.
std::vector<VeskRelation> relations(const std::vector<const TaskRecord*>& records,
                                    const AssignmentCatalog& catalog);
std::vector<VeskRelation> relations(const std::vector<TaskRecord>& records, const AssignmentCatalog& catalog);

RecentDecision recent(const std::optional<std::string>& requesterID, const AssignmentCatalog& catalog,
                      const std::vector<VeskRelation>& relations,
                      const std::optional<std::string>& projectID);

std::vector<VeskMaterial> candidates(const CaptureAssignment& assignment, const AssignmentCatalog& catalog,
                                     const std::vector<VeskRelation>& relations);

CaptureAssignment resolve(const CaptureAssignment& assignment, const AssignmentCatalog& catalog,
                          const std::vector<VeskRelation>& relations, const std::string& demand,
                          bool reliableDemand);

// Passes on only the records whose assignment carries materialID, in their order.
std::vector<MaterialRound> rounds(const std::vector<const TaskRecord*>& records, const std::string& materialID);
std::vector<MaterialRound> rounds(const std::vector<TaskRecord>& records, const std::string& materialID);

// The four entries without an operation of their own, typed for convenience.
std::string normalized(std::string_view text);
std::string matchKey(std::string_view name);
bool acceptedDemand(const DemandEvent& event);
bool sameScreenshotRound(std::int64_t earlierAt, std::int64_t laterAt);

// ---- for tests ----

// Forgets the rules source and makes every thread build a fresh engine on its
// next call, as in a new process.
void resetForTesting();
// How many times the scripts were evaluated cleanly in this process.
std::uint64_t evaluationCount();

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
