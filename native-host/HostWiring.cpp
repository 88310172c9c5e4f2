/*
 * Fits the work-file controller to the callback shape the bridge expects, moving each outcome's
 * result and error across field by field. Only a pointer to the controller is kept, not ownership.
 */
#include "native-host/HostWiring.h"

namespace corvane {

decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller)
{
    HostWorkFileController* target = &controller;
    return [target](const std::string& action, const std::optional<QJsonObject>& reference,
                    std::function<void(WorkFileOutcome)> completion) {
        target->perform(action, reference, [completion = std::move(completion)](HostWorkFileOutcome outcome) {
            completion(WorkFileOutcome{std::move(outcome.result), std::move(outcome.error)});
        });
    };
}

} // namespace corvane
