// The catalog as the pages and the host see it. Projects in the host's trash
// are left out with their deliverables and relations; relations are those the
// rule scripts derive, three times over different inputs. Reading never
// fails: a list the scripts cannot derive is presented empty, since a page
// showing fewer links is better than no catalog at all. The host's activity
// context, which the presentation shows back, is read here too.

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreActivity.h"
#include "platform/JsonObjectForm.h"
#include "platform/JsonValues.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreAssignment.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <set>

namespace corvane {

namespace {

// A record's JSON form as an object; empty when it cannot be written.
template <typename T>
QJsonObject objectOf(const T& record)
{
    try {
        const std::string text = json::encode(record, JsonWriteOptions{.sortedKeys = true, .escapeSlashes = false});
        // Text that does not parse to an object ends up empty too, because object() then returns
        // an empty one.
        return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    } catch (const std::exception&) {
        return {};
    }
}

template <typename Map>
QJsonObject timeObject(const Map& map)
{
    QJsonObject out;
    // The cast picks the qint64 constructor; where std::int64_t is long, QJsonValue's integer and
    // double overloads would be ambiguous.
    for (const auto& [key, value] : map)
        out.insert(QString::fromStdString(key), static_cast<qint64>(value));
    return out;
}

// Collects pointers into state.records, so the result is usable only while that map stays
// unchanged. A null excluded set keeps all records.
std::vector<const TaskRecord*> recordsOf(const AssignmentState& state, const std::set<std::string>* excluded)
{
    std::vector<const TaskRecord*> out;
    out.reserve(state.records.size());
    for (const auto& [id, record] : state.records)
        if (!excluded || !excluded->count(id))
            out.push_back(&record);
    return out;
}

// The rule scripts' relations, or none when they fail.
std::vector<VeskRelation> relationsOrNone(const RulesSource& rules, const std::vector<const TaskRecord*>& records,
                                          const AssignmentCatalog& catalog)
{
    try {
        return AssignmentRules::relations(rules, records, catalog);
    } catch (const std::exception&) {
        return {};
    }
}

// Filters relations after they are derived: those of hidden projects are dropped, and so are those
// that could not be written as JSON, rather than appearing as empty objects.
QJsonArray visibleRelations(const std::vector<VeskRelation>& relations, const std::set<std::string>& hidden)
{
    QJsonArray out;
    for (const VeskRelation& r : relations) {
        if (hidden.count(r.projectID))
            continue;
        QJsonObject object = objectOf(r);
        if (!object.isEmpty())
            out.append(object);
    }
    return out;
}

bool listed(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether a relation the host made is still among the host's current links.
bool hostRelationCurrent(const AssignmentState& state, const VeskRelation& relation)
{
    // A prefix test: "host-42" is looked up below as "42", while a source without the prefix was
    // not made by the host and stays current.
    static constexpr std::string_view kHost = "host-";
    if (relation.sourceEventID.rfind(kHost, 0) != 0)
        return true;
    const std::string host = relation.sourceEventID.substr(kHost.size());
    // IDs decide before names. An entry for this host key is final even when its list is empty,
    // which makes the link not current; only a missing entry falls through to the names.
    if (const auto& ids = state.hostCurrentRequesterIDs; ids && !ids->empty()) {
        if (auto it = ids->find(host); it != ids->end())
            return listed(it->second, relation.requesterID);
    }
    if (const auto& names = state.hostCurrentRequesterNames; names && !names->empty()) {
        if (auto it = names->find(host); it != names->end()) {
            // The relation carries only a requester ID, so it has to be turned into a name before
            // it can be compared. If no name is known for it, the link cannot be confirmed and
            // counts as not current.
            const auto& known = state.hostRequesterNames;
            if (!known || known->empty())
                return false;
            auto perHost = known->find(host);
            if (perHost == known->end() || perHost->second.empty())
                return false;
            auto name = perHost->second.find(relation.requesterID);
            return name != perHost->second.end() && listed(it->second, name->second);
        }
    }
    // Neither mirror has an entry for this key, so nothing says that the link is gone and it is
    // kept.
    return true;
}

// The current requester links of every deliverable, as the rule scripts
// derive them from the stored links still current and the included tasks.
std::vector<VeskRelation> currentMaterialRelations(const CatalogPresentationSource& source)
{
    const AssignmentState& state = source.state;
    AssignmentCatalog catalog = state.catalog;
    // Only the relations are rebuilt; the rest of the copied catalog goes to the rules as stored.
    catalog.relations.clear();
    for (const VeskRelation& r : state.catalog.relations) {
        // An unset historical flag counts as not historical. Relations that come from a stored
        // record are left out because the records are passed separately: otherwise a record in
        // excludedHostCaptureIDs could still get in through its stored relation.
        if (r.historical == std::optional<bool>(true) || state.records.contains(r.sourceEventID))
            continue;
        if (hostRelationCurrent(state, r))
            catalog.relations.push_back(r);
    }
    // Exceptions are passed on here, unlike in relationsOrNone; nativeCatalogPresentation catches
    // them.
    return AssignmentRules::relations(source.rules, recordsOf(state, &source.excludedHostCaptureIDs), catalog);
}

constexpr double kLargestExactInteger = 9007199254740991.0; // 2^53 - 1

// A map whose values are all numbers, keeping the positive whole ones up to
// 2^53 - 1; nullopt when any value is not a number.
std::optional<std::map<std::string, std::int64_t>> timeMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<std::string, std::int64_t> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A value of the wrong type voids the whole map, while an unsuitable number only loses its
        // own entry. {"a": 5, "b": 2.5} gives {"a": 5}, but {"a": 5, "b": "x"} gives nullopt.
        if (!it.value().isDouble())
            return std::nullopt;
        const double number = it.value().toDouble();
        // Written as !(number > 0) so that NaN is rejected too. The upper limit also keeps the
        // cast below within 64 bits.
        if (!(number > 0) || number > kLargestExactInteger || std::floor(number) != number)
            continue;
        out.emplace(it.key().toStdString(), static_cast<std::int64_t>(number));
    }
    return out;
}

// Reads one time map per kind. A kind that is not a valid map empties the whole result, whereas a
// kind whose entries were all skipped stays as an empty map.
std::map<std::string, std::map<std::string, std::int64_t>> usageMaps(const QJsonValue& value)
{
    std::map<std::string, std::map<std::string, std::int64_t>> kinds;
    if (!value.isObject())
        return kinds;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto inner = timeMap(it.value());
        if (!inner)
            return {};
        kinds.emplace(it.key().toStdString(), std::move(*inner));
    }
    return kinds;
}

} // namespace

// Builds the presentation on copies of the catalog, leaving the state untouched. The rules see the
// full catalog and hiding is applied to their results, so what is in the trash does not change how
// the other relations are derived.
QJsonObject nativeCatalogPresentation(const CatalogPresentationSource& source)
{
    const AssignmentState& state = source.state;
    const RulesSource& rules = source.rules;

    // Keys starting with "material:" are passed over; the others are compared with project IDs
    // below.
    std::set<std::string> hidden;
    if (state.hostTrashVisibility)
        for (const auto& [key, flag] : *state.hostTrashVisibility)
            if (key.rfind("material:", 0) != 0)
                hidden.insert(key);

    AssignmentCatalog visible = state.catalog;
    std::erase_if(visible.projects, [&](const VeskProject& p) { return hidden.count(p.id) > 0; });
    std::erase_if(visible.materials, [&](const VeskMaterial& m) { return hidden.count(m.projectID) > 0; });
    // Starts from the encoded visible catalog. The inserts below replace the stored "relations"
    // and "materials" and add the two derived lists.
    QJsonObject catalog = objectOf(visible);

    const std::vector<const TaskRecord*> all = recordsOf(state, nullptr);
    catalog.insert(QStringLiteral("relations"), visibleRelations(relationsOrNone(rules, all, state.catalog), hidden));

    std::vector<VeskRelation> current;
    // If deriving throws, current is still empty and the list is presented that way.
    try {
        current = currentMaterialRelations(source);
    } catch (const std::exception&) {
    }
    catalog.insert(QStringLiteral("materialCurrentRelations"), visibleRelations(current, hidden));

    // Starts again from the stored catalog with the suppression list removed, so the history is
    // derived without it. The records are the same as for "relations".
    AssignmentCatalog unsuppressed = state.catalog;
    unsuppressed.suppressedRelations.reset();
    catalog.insert(QStringLiteral("materialRelationHistory"),
                   visibleRelations(relationsOrNone(rules, all, unsuppressed), hidden));

    // The materials are written again one by one to add the two deletion fields, which are the
    // same for each of them.
    QJsonArray materials;
    for (const VeskMaterial& m : visible.materials) {
        QJsonObject object = objectOf(m);
        object.insert(QStringLiteral("canDelete"), true);
        object.insert(QStringLiteral("deleteReason"), QString());
        materials.append(object);
    }
    catalog.insert(QStringLiteral("materials"), materials);

    // A state without recorded task usage is treated as one with an empty map.
    const CatalogDisplayUsage::Usage usage = CatalogDisplayUsage::presentation(
        state.records, state.catalogTaskUsageAt.value_or(std::map<std::string, std::int64_t>{}));
    QJsonObject hostUsage;
    for (const auto& [kind, map] : source.hostCatalogUsage)
        hostUsage.insert(QString::fromStdString(kind), timeObject(map));

    QJsonObject out;
    out.insert(QStringLiteral("catalog"), catalog);
    // A state that has no snapshot revision yet is presented as revision 0.
    out.insert(QStringLiteral("revision"), static_cast<qint64>(state.snapshotRevision.value_or(0)));
    out.insert(QStringLiteral("projectDisplayActivity"),
               timeObject(ProjectDisplayActivity::presentation(state, source.hostProjectActivity)));
    out.insert(QStringLiteral("catalogUsage"),
               QJsonObject{{QStringLiteral("projects"), timeObject(usage.projects)},
                           {QStringLiteral("materials"), timeObject(usage.materials)},
                           {QStringLiteral("requesters"), timeObject(usage.requesters)}});
    out.insert(QStringLiteral("hostCatalogUsage"), hostUsage);
    return out;
}

// Borrows its inputs from the open transaction and leaves the work to the overload above.
QJsonObject nativeCatalogPresentation(const TaskStore::LockedView& transaction)
{
    return nativeCatalogPresentation(CatalogPresentationSource{
        .state = transaction.state(),
        .rules = transaction->rules(),
        .excludedHostCaptureIDs = transaction.excludedHostCaptureIDs(),
        .hostProjectActivity = transaction.hostProjectActivity(),
        .hostCatalogUsage = transaction.hostCatalogUsage(),
    });
}

// Builds the whole presentation but sends only its catalog, next to the candidates for this
// capture.
QJsonObject selectorPayload(const TaskStore::LockedView& transaction, const std::string& captureID)
{
    // The type is spelled out to copy the value. With auto this could be a QJsonValueRef into the
    // temporary presentation, which is gone after this statement.
    const QJsonValue catalog = nativeCatalogPresentation(transaction)["catalog"];
    QJsonArray candidates;
    for (const VeskMaterial& material : transaction.assignment().candidates(captureID)) {
        // A material without an object form is skipped, so the list holds objects only.
        if (std::optional<QJsonObject> entry = jsonObjectForm(material))
            candidates.append(*entry);
    }
    return QJsonObject{{"catalog", catalog.isObject() ? catalog.toObject() : QJsonObject()},
                       {"candidates", candidates}};
}

// Reads each field on its own, so an unusable one falls back to its default without affecting the
// others.
TaskStore::HostActivity hostActivityOf(const QJsonObject& context)
{
    TaskStore::HostActivity activity;
    activity.mutationSession = json_value::text(context, "mutationSession");
    // toInteger gives the default for a fraction or a value past 64 bits.
    if (const QJsonValue revision = context.value(QStringLiteral("hostRevision")); revision.isDouble())
        activity.hostRevision = revision.toInteger(0);
    // A missing or invalid map and an empty one end up the same here; only usageMaps needs to tell
    // them apart.
    activity.projectActivity = timeMap(context.value(QStringLiteral("hostProjectActivity")))
                                   .value_or(std::map<std::string, std::int64_t>{});
    activity.catalogUsage = usageMaps(context.value(QStringLiteral("hostCatalogUsage")));
    return activity;
}

} // namespace corvane
