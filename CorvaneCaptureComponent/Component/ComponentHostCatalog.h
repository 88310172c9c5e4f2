#pragma once
// The host's catalog and assignment operations: pushing its catalog in,
// reading and editing the native catalog, catalog entries made outside it,
// moving a host task to another deliverable repeat-safely, and opening the
// material manager.
//
// Main thread only. The host's parameters are untrusted; each operation reads
// them all and compares the host's grouping before the store is asked to
// change anything. Failures: ComponentError, the store's refusals unchanged.

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace corvane {

class ComponentContext;
class MaterialAssignmentFlow;

class HostCatalogOperations {
public:
    HostCatalogOperations(ComponentContext& context, const HostGrouping& grouping,
                          MaterialAssignmentFlow& assignments);

    void synchronize(const HostCatalogInput& input);
    QJsonObject presentation();
    QJsonObject configure(const std::string& kind, const std::map<std::string, std::string>& values,
                          const std::string& operationID, std::optional<std::int64_t> expectedRevision);
    // Catalog entries made outside the host's catalog commands; each returns
    // the new entry's id and throws the store's refusal unchanged.
    std::string createProject(const std::string& name);
    std::string createMaterial(const std::string& name, const std::string& projectID);
    // The assignment report of the whole store: pretty JSON with sorted keys.
    // Changes nothing; throws the store's and the rule scripts' errors.
    std::string exportReport();
    // Answers also while closing.
    QJsonObject assignmentReceipt(const QJsonObject& params);
    QJsonObject assignHostTask(const QJsonObject& params);
    void showMaterialManager(const std::optional<std::string>& projectID);
    // Opens the compact dialog that creates one deliverable and applies it to
    // the host task; completion runs when the dialog's context ends.
    void showHostMaterialCreator(const CorvaneComponent::HostMaterialCreator& request,
                                 std::function<void()> completion);

private:
    // Checks the revision, task group and store members the host saw, under the
    // store's lock; returns the capture's current record.
    TaskRecord requireAssignmentBaseline(const std::string& captureID, std::int64_t revision,
                                         const std::string& group, const std::set<std::string>& members);

    ComponentContext& m_context;
    const HostGrouping& m_grouping;
    MaterialAssignmentFlow& m_assignments;
};

} // namespace corvane
