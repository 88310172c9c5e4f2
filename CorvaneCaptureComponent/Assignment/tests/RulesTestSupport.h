#pragma once
// The rule scripts a test's store runs: those of the resource tree (found
// through CORVANE_RESOURCES, which every test gets), or a folder of the test's
// own.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "platform/ResourceBundle.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace corvane::testing {

// One source for the whole test process: the scripts are read once, and each
// thread evaluates them once, as in the running program.
inline std::shared_ptr<const RulesSource> resourceRules()
{
    static const auto rules =
        std::make_shared<const RulesSource>(AssignmentRules::rulesFolder(std::nullopt, resourceFolder()));
    return rules;
}

// A fresh source over the scripts in folder (read on first use).
inline std::shared_ptr<const RulesSource> rulesIn(const std::filesystem::path& folder)
{
    return std::make_shared<const RulesSource>(folder);
}

} // namespace corvane::testing
