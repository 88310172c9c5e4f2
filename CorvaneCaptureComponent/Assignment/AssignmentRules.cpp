// The engine of one thread holds, besides the scripts' globals, one function
// that only we keep a handle to (it is never stored in the global object): the
// call helper (Rules/rules-invoker.js), evaluated before the scripts ran, which
// captured the pristine JSON.parse,
// JSON.stringify and Reflect.apply, so a script that redefines them cannot change
// how arguments are read or answers written. It takes the entry name and the
// argument text, and reports [true, answerText] or [false, message]; catching
// inside the engine is needed because QJSValue::call hands back a thrown value
// exactly like a returned one.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "platform/Lifetime.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace corvane {

// ---- arguments ----

JsonWriteOptions RuleArguments::writeOptions()
{
    JsonWriteOptions options;
    options.fragmentsAllowed = true;
    options.sortedKeys = false;
    options.pretty = false;
    options.escapeSlashes = true;
    return options;
}

RuleArguments& RuleArguments::text(std::string_view value)
{
    return appendWritten([&](JsonWriter& w) { w.value(value); });
}

RuleArguments& RuleArguments::optionalText(const std::optional<std::string>& value)
{
    return appendWritten([&](JsonWriter& w) {
        if (value)
            w.value(*value);
        else
            w.null();
    });
}

RuleArguments& RuleArguments::flag(bool value)
{
    return appendWritten([&](JsonWriter& w) { w.value(value); });
}

RuleArguments& RuleArguments::integer(std::int64_t value)
{
    return appendWritten([&](JsonWriter& w) { w.value(value); });
}

namespace {

void writeQJson(JsonWriter& w, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        w.null();
        break;
    case QJsonValue::Bool:
        w.value(value.toBool());
        break;
    case QJsonValue::Double:
        w.value(value.toDouble());
        break;
    case QJsonValue::String:
        w.value(value.toString());
        break;
    case QJsonValue::Array:
        w.beginArray();
        for (const QJsonValue& item : value.toArray())
            writeQJson(w, item);
        w.endArray();
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        w.beginObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            w.key(it.key().toStdString());
            writeQJson(w, it.value());
        }
        w.endObject();
        break;
    }
    case QJsonValue::Undefined:
        throw RulesError("rule argument holds an undefined value");
    }
}

} // namespace

RuleArguments& RuleArguments::encoded(std::string text)
{
    m_elements.push_back(std::move(text));
    return *this;
}

RuleArguments& RuleArguments::object(const QJsonObject& value)
{
    return appendWritten([&](JsonWriter& w) { writeQJson(w, QJsonValue(value)); });
}

RuleArguments& RuleArguments::json(const QJsonValue& value)
{
    return appendWritten([&](JsonWriter& w) { writeQJson(w, value); });
}

std::string RuleArguments::arrayText() const
{
    std::string out = "[";
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        out += m_elements[i];
    }
    out.push_back(']');
    return out;
}

namespace AssignmentRules {
namespace {

constexpr std::array<const char*, 5> kScriptFiles = {
    "request-policy-data.js", "title-lexicon.js", "title-generator.js", "request-policy.js", "assignment.js",
};

constexpr std::array<const char*, 13> kEntries = {
    entry::kProcessOCR, entry::kCreationResolution, entry::kReviveIfCompleted, entry::kValid,
    entry::kRelations,  entry::kRecent,             entry::kCandidates,        entry::kResolve,
    entry::kRounds,     entry::kNormalized,         entry::kMatchKey,          entry::kAcceptedDemand,
    entry::kSameScreenshotRound,
};

// Read from the rules folder with the scripts, evaluated on its own first.
constexpr const char* kInvokerFile = "rules-invoker.js";

[[noreturn]] void fail(std::string message)
{
    throw RulesError("assignment rules: " + message);
}

std::string readScript(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path.string());
    std::string text;
    try {
        // A read error (a folder in the script's place) throws from the stream buffer.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& error) {
        fail("cannot read " + path.string() + ": " + error.what());
    }
    if (in.bad())
        fail("cannot read " + path.string());
    if (!isValidUtf8(text))
        fail(path.string() + " is not valid UTF-8");
    return text;
}

RulesSource::Scripts readScripts(const std::optional<std::filesystem::path>& folder)
{
    if (!folder)
        fail("no rules folder: CORVANE_ASSIGNMENT_RULES is not set and no resource folder was found");
    std::string joined;
    for (std::size_t i = 0; i < kScriptFiles.size(); ++i) {
        if (i > 0)
            joined.push_back('\n');
        joined += readScript(*folder / kScriptFiles[i]);
    }
    auto rules = std::make_shared<const std::string>(std::move(joined));
    return {std::make_shared<const std::string>(readScript(*folder / kInvokerFile)), std::move(rules)};
}

std::atomic<std::uint64_t> g_nextSourceID{1};
std::atomic<std::size_t> g_enginesAlive{0};

} // namespace

// The scripts evaluated in one JavaScript engine, used only on the thread that
// made it.
struct ScriptEngine {
    ScriptEngine() { ++g_enginesAlive; }
    ~ScriptEngine() { --g_enginesAlive; }
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    std::unique_ptr<QJSEngine> engine;
    QJSValue invoke; // declared after the engine: released before it
};

namespace detail {
struct SourceAccess {
    static void countEvaluation(const RulesSource& rules) { ++rules.m_evaluations; }
    static RulesSource::Scripts scripts(const RulesSource& rules) { return rules.scripts(); }
    static ScriptEngine& engine(const RulesSource& rules) { return rules.engineOfThisThread(); }
};
} // namespace detail

namespace {

std::unique_ptr<ScriptEngine> buildEngine(const RulesSource& rules)
{
    if (!QCoreApplication::instance())
        fail("no JavaScript context can be created before the application object exists");
    const RulesSource::Scripts scripts = detail::SourceAccess::scripts(rules);

    auto built = std::make_unique<ScriptEngine>();
    built->engine = std::make_unique<QJSEngine>();
    built->invoke = built->engine->evaluate(
        QString::fromUtf8(scripts.invoker->data(), static_cast<qsizetype>(scripts.invoker->size())),
        QString::fromUtf8(kInvokerFile));
    if (!built->invoke.isCallable())
        fail(std::string("the call helper ") + kInvokerFile + " did not give a function");

    QStringList stackTrace;
    const QJSValue result =
        built->engine->evaluate(QString::fromUtf8(scripts.rules->data(), static_cast<qsizetype>(scripts.rules->size())),
                                QStringLiteral("assignment-rules.js"), 1, &stackTrace);
    // A thrown non-Error value comes back like a result; only the trace tells.
    if (result.isError() || !stackTrace.isEmpty())
        fail("the rule scripts raised an exception while loading: " + result.toString().toStdString());
    detail::SourceAccess::countEvaluation(rules);
    return built;
}

} // namespace
} // namespace AssignmentRules

// ---- the rules source ----

namespace AssignmentRules {
namespace {

// The engines one thread made, one per source it ran, used and destroyed on
// this thread alone: an engine goes once its source has gone (by the source's
// destructor when that runs here, else at this thread's next call), and the
// rest as the thread ends.
struct ThreadEngines {
    struct Held {
        Lifetime::Token sourceAlive; // expired once the source has gone
        std::unique_ptr<ScriptEngine> engine;
    };

    ThreadEngines();
    ~ThreadEngines();
    ThreadEngines(const ThreadEngines&) = delete;
    ThreadEngines& operator=(const ThreadEngines&) = delete;

    Lifetime thread; // ends as the thread exits; a source counts its engines by it
    std::map<std::uint64_t, Held> bySource; // by source id, never reused
};

// This thread's engines while they last: null before the thread's first call
// and once they have gone at its end (trivially destroyed, so still readable
// by a source destroyed later on the same thread).
thread_local ThreadEngines* t_engines = nullptr;

ThreadEngines::ThreadEngines()
{
    t_engines = this;
}

ThreadEngines::~ThreadEngines()
{
    t_engines = nullptr;
    thread.end();
    bySource.clear();
}

ThreadEngines& threadEngines()
{
    thread_local ThreadEngines engines;
    return engines;
}

} // namespace
} // namespace AssignmentRules

// What a source knows of the engines made for it: its own lifetime, which the
// threads holding them watch, and the lifetimes of those threads, to count
// them. The lock covers the list only, never a call.
struct RulesSource::Engines {
    Lifetime source;
    std::mutex mutex; // guards threads
    std::vector<Lifetime::Token> threads;
};

RulesSource::RulesSource(std::optional<std::filesystem::path> folder)
    : m_folder(std::move(folder)),
      m_id(AssignmentRules::g_nextSourceID++),
      m_engines(std::make_unique<Engines>())
{
}

RulesSource::~RulesSource()
{
    m_engines->source.end();
    if (AssignmentRules::ThreadEngines* mine = AssignmentRules::t_engines)
        mine->bySource.erase(m_id);
}

RulesSource::Scripts RulesSource::scripts() const
{
    std::lock_guard lock(m_textMutex);
    if (!m_scripts.rules)
        m_scripts = AssignmentRules::readScripts(m_folder); // a throw leaves it unset, so the next use reads again
    return m_scripts;
}

std::shared_ptr<const std::string> RulesSource::text() const
{
    return scripts().rules;
}

std::size_t RulesSource::enginesAlive()
{
    return AssignmentRules::g_enginesAlive.load();
}

std::size_t RulesSource::engineCount() const
{
    std::lock_guard lock(m_engines->mutex);
    std::erase_if(m_engines->threads, [](const Lifetime::Token& thread) { return thread.expired(); });
    return m_engines->threads.size();
}

AssignmentRules::ScriptEngine& RulesSource::engineOfThisThread() const
{
    AssignmentRules::ThreadEngines& mine = AssignmentRules::threadEngines();
    // Engines of sources that have gone go first, here on their own thread.
    std::erase_if(mine.bySource, [](const auto& held) { return held.second.sourceAlive.expired(); });
    if (const auto found = mine.bySource.find(m_id); found != mine.bySource.end())
        return *found->second.engine;
    // Kept only after a clean evaluation.
    std::unique_ptr<AssignmentRules::ScriptEngine> built = AssignmentRules::buildEngine(*this);
    AssignmentRules::ScriptEngine& engine = *built;
    mine.bySource.emplace(m_id, AssignmentRules::ThreadEngines::Held{m_engines->source.token(), std::move(built)});
    std::lock_guard lock(m_engines->mutex);
    m_engines->threads.push_back(mine.thread.token());
    return engine;
}

namespace AssignmentRules {

bool isEntryName(std::string_view name)
{
    return std::any_of(kEntries.begin(), kEntries.end(), [&](const char* e) { return name == e; });
}

std::optional<std::filesystem::path> rulesFolder(const std::optional<std::string>& locator,
                                                 const std::optional<std::filesystem::path>& resources)
{
    if (locator) {
        // Its last component goes even when written with a trailing slash
        // ("/a/rules/" reads from "/a"), which parent_path alone would keep.
        std::string named = *locator;
        while (named.size() > 1 && named.back() == '/')
            named.pop_back();
        std::filesystem::path folder = std::filesystem::path(named).parent_path();
        return folder.empty() ? std::filesystem::path(".") : folder;
    }
    if (!resources)
        return std::nullopt;
    return *resources / "Rules";
}

namespace {

enum class Mode { one = 0, each = 1, shared = 2 };

// One call into the engine; the answer part of a completed call.
QJSValue invoke(const RulesSource& rules, std::string_view name, const std::string& argumentText, Mode mode)
{
    if (mode != Mode::shared && !isEntryName(name))
        fail("unknown entry " + std::string(name));
    ScriptEngine& engine = detail::SourceAccess::engine(rules);

    const QJSValue outcome = engine.invoke.call({QJSValue(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))),
                                                 QJSValue(QString::fromUtf8(argumentText)),
                                                 QJSValue(static_cast<int>(mode))});
    if (!outcome.isArray())
        fail(std::string(name) + ": the call did not complete: " + outcome.toString().toStdString());
    const QJSValue answer = outcome.property(1);
    if (!outcome.property(0).toBool())
        fail(std::string(name) + " failed: " + answer.toString().toStdString());
    return answer;
}

std::string answerText(std::string_view name, const QJSValue& answer)
{
    if (!answer.isString())
        fail(std::string(name) + " returned no JSON value (" + answer.toString().toStdString() + ")");
    return answer.toString().toStdString();
}

std::vector<std::string> answerTexts(std::string_view name, const QJSValue& answers, std::size_t expected)
{
    const auto count = answers.property(QStringLiteral("length")).toUInt();
    if (!answers.isArray() || count != expected)
        fail(std::string(name) + " did not answer every call");
    std::vector<std::string> out;
    out.reserve(expected);
    for (quint32 i = 0; i < count; ++i)
        out.push_back(answerText(name, answers.property(i)));
    return out;
}

} // namespace

std::string callJson(const RulesSource& rules, std::string_view name, const RuleArguments& arguments)
{
    return answerText(name, invoke(rules, name, arguments.arrayText(), Mode::one));
}

std::vector<std::string> callJsonEach(const RulesSource& rules, std::string_view name,
                                      const std::vector<RuleArguments>& calls)
{
    if (calls.empty())
        return {};
    std::string argumentText = "[";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (i > 0)
            argumentText.push_back(',');
        argumentText += calls[i].arrayText();
    }
    argumentText.push_back(']');
    return answerTexts(name, invoke(rules, name, argumentText, Mode::each), calls.size());
}

std::vector<std::string> callJsonShared(const RulesSource& rules, const std::vector<std::string_view>& values,
                                        const std::vector<SharedCall>& calls)
{
    if (calls.empty())
        return {};
    std::size_t size = 32;
    for (std::string_view value : values)
        size += value.size() + 1;
    std::string text;
    text.reserve(size + calls.size() * 48);
    text += "{\"values\":[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text.push_back(',');
        text += values[i];
    }
    text += "],\"calls\":[";
    auto index = [&](std::size_t i) {
        if (i >= values.size())
            fail("a shared call names a value that is not there");
        text += std::to_string(i);
    };
    for (std::size_t c = 0; c < calls.size(); ++c) {
        if (!isEntryName(calls[c].entry))
            fail("unknown entry " + std::string(calls[c].entry));
        text += c > 0 ? ",[\"" : "[\"";
        text += calls[c].entry; // one of the fixed names: nothing to escape
        text += "\",[";
        for (std::size_t i = 0; i < calls[c].list.size(); ++i) {
            if (i > 0)
                text.push_back(',');
            index(calls[c].list[i]);
        }
        text += "],";
        index(calls[c].last);
        text.push_back(']');
    }
    text += "]}";
    const std::string_view name = calls.front().entry;
    return answerTexts(name, invoke(rules, name, text, Mode::shared), calls.size());
}

namespace detail {

[[noreturn]] void failAnswer(std::string_view name, const std::string& why)
{
    fail(std::string(name) + " gave an answer of the wrong shape: " + why);
}

QJsonValue parseAnswer(std::string_view name, const std::string& answer)
{
    // QJsonDocument takes only an object or array at the top, so the answer is
    // wrapped in one; a scalar answer then parses as the array's one element.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + QByteArray::fromStdString(answer) + "]", &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        failAnswer(name, "not JSON: " + answer.substr(0, 200));
    return document.array().at(0);
}

} // namespace detail

// ---- typed entries ----

OCRDecision processOCR(const RulesSource& rules, const QJsonObject& recognition, const CaptureAssignment& assignment,
                       const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                       const TitleContext& titleContext)
{
    RuleArguments args;
    args.object(recognition).value(assignment).value(catalog).value(relations).value(titleContext);
    return call<OCRDecision>(rules, entry::kProcessOCR, args);
}

CreationDecision creationResolution(const RulesSource& rules, const std::string& projectID, const std::string& name,
                                    const std::optional<std::string>& requesterID, bool reuseExisting,
                                    const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations)
{
    RuleArguments args;
    args.value(CreationRequest{projectID, name, requesterID, reuseExisting}).value(catalog).value(relations);
    return call<CreationDecision>(rules, entry::kCreationResolution, args);
}

std::optional<WorkflowRevival> reviveIfCompleted(const RulesSource& rules, const std::string& status,
                                                 const DemandEvent& event, const std::vector<WorkflowRevival>& history)
{
    RuleArguments args;
    args.text(status).value(event).value(history);
    return call<std::optional<WorkflowRevival>>(rules, entry::kReviveIfCompleted, args);
}

bool valid(const RulesSource& rules, const VeskMaterial& material, const AssignmentCatalog& catalog)
{
    RuleArguments args;
    args.value(material).value(catalog);
    return call<bool>(rules, entry::kValid, args);
}

RecentDecision recent(const RulesSource& rules, const std::optional<std::string>& requesterID,
                      const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                      const std::optional<std::string>& projectID)
{
    RuleArguments args;
    args.optionalText(requesterID).value(catalog).value(relations).optionalText(projectID);
    return call<RecentDecision>(rules, entry::kRecent, args);
}

std::vector<VeskMaterial> candidates(const RulesSource& rules, const CaptureAssignment& assignment,
                                     const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations)
{
    RuleArguments args;
    args.value(assignment).value(catalog).value(relations);
    return call<std::vector<VeskMaterial>>(rules, entry::kCandidates, args);
}

CaptureAssignment resolve(const RulesSource& rules, const CaptureAssignment& assignment,
                          const AssignmentCatalog& catalog, const std::vector<VeskRelation>& relations,
                          const std::string& demand, bool reliableDemand)
{
    RuleArguments args;
    args.value(assignment).value(catalog).value(relations).text(demand).flag(reliableDemand);
    return call<CaptureAssignment>(rules, entry::kResolve, args);
}

namespace {

// A list of records written as one JSON array without copying them.
struct RecordList {
    const std::vector<const TaskRecord*>& records;
    void writeJson(JsonWriter& w) const
    {
        w.beginArray();
        for (const TaskRecord* record : records)
            record->writeJson(w);
        w.endArray();
    }
};

std::vector<const TaskRecord*> pointersTo(const std::vector<TaskRecord>& records)
{
    std::vector<const TaskRecord*> out;
    out.reserve(records.size());
    for (const TaskRecord& record : records)
        out.push_back(&record);
    return out;
}

} // namespace

std::vector<VeskRelation> relations(const RulesSource& rules, const std::vector<const TaskRecord*>& records,
                                    const AssignmentCatalog& catalog)
{
    RuleArguments args;
    args.value(RecordList{records}).value(catalog);
    return call<std::vector<VeskRelation>>(rules, entry::kRelations, args);
}

std::vector<VeskRelation> relations(const RulesSource& rules, const std::vector<TaskRecord>& records,
                                    const AssignmentCatalog& catalog)
{
    return relations(rules, pointersTo(records), catalog);
}

std::vector<MaterialRound> rounds(const RulesSource& rules, const std::vector<const TaskRecord*>& records,
                                  const std::string& materialID)
{
    std::vector<const TaskRecord*> ofMaterial;
    for (const TaskRecord* record : records) {
        if (record->assignment && record->assignment->materialID == materialID)
            ofMaterial.push_back(record);
    }
    RuleArguments args;
    args.value(RecordList{ofMaterial}).text(materialID);
    return call<std::vector<MaterialRound>>(rules, entry::kRounds, args);
}

std::vector<MaterialRound> rounds(const RulesSource& rules, const std::vector<TaskRecord>& records,
                                  const std::string& materialID)
{
    return rounds(rules, pointersTo(records), materialID);
}

std::string normalized(const RulesSource& rules, std::string_view text)
{
    RuleArguments args;
    args.text(text);
    return call<std::string>(rules, entry::kNormalized, args);
}

std::string matchKey(const RulesSource& rules, std::string_view name)
{
    RuleArguments args;
    args.text(name);
    return call<std::string>(rules, entry::kMatchKey, args);
}

bool acceptedDemand(const RulesSource& rules, const DemandEvent& event)
{
    RuleArguments args;
    args.value(event);
    return call<bool>(rules, entry::kAcceptedDemand, args);
}

bool sameScreenshotRound(const RulesSource& rules, std::int64_t earlierAt, std::int64_t laterAt)
{
    RuleArguments args;
    args.integer(earlierAt).integer(laterAt);
    return call<bool>(rules, entry::kSameScreenshotRound, args);
}

} // namespace AssignmentRules
} // namespace corvane
