#pragma once
// Small steps the assignment operations share: the next event number, the
// project text a record shows, and the relations the rule scripts derive.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::assignment_steps {

// The state's next sequence value; refuses rather than wrapping at the limit.
inline std::int64_t nextSequence(AssignmentState& next)
{
    if (auto n = next.takeNextSequence())
        return *n;
    throw TaskStoreError::invalidRecord(kCounterExhausted);
}

// The name of the source project when one is recorded, else of the assigned
// project; "" when there is no such project.
inline std::string projectText(const CaptureAssignment& a, const AssignmentCatalog& catalog)
{
    const std::optional<std::string>& id = a.sourceProject ? a.sourceProject->projectID : a.projectID;
    if (!id)
        return {};
    const VeskProject* project = catalog.project(*id);
    return project ? project->name : std::string();
}

// Relations over the records of state, optionally leaving one capture out.
inline std::vector<VeskRelation> relationsOf(const RulesSource& rules, const AssignmentState& state,
                                             const std::string& except = {})
{
    std::vector<const TaskRecord*> records;
    records.reserve(state.records.size());
    for (const auto& [id, record] : state.records) {
        if (except.empty() || id != except)
            records.push_back(&record);
    }
    return AssignmentRules::relations(rules, records, state.catalog);
}

// Whether the catalog has a deliverable with this id in an available project.
inline const VeskMaterial* usableMaterial(const AssignmentCatalog& catalog, const std::string& id)
{
    const VeskMaterial* material = catalog.material(id);
    if (!material)
        return nullptr;
    const VeskProject* project = catalog.project(material->projectID);
    return project && project->available ? material : nullptr;
}

inline VeskMaterial* mutableMaterial(AssignmentCatalog& catalog, const std::string& id)
{
    for (VeskMaterial& m : catalog.materials) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

} // namespace corvane::assignment_steps
