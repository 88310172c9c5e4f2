#pragma once
// The restore check of the file shelf: rebinds the shelf of a folder restored
// from a backup and reports its counts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// The counts in the order they are printed ("reboundStagedCopies",
// "externalReferencesPreserved"). Throws with the text printed on failure.
using RestoredShelfCounts = std::vector<std::pair<std::string, std::int64_t>>;
RestoredShelfCounts rebindRestoredShelf(const std::string& directory);

// The restore-verification mode: prints the counts object on standard output
// without a newline and returns 0, or the error text and a newline on standard
// error and returns 1.
int runRestoreVerification(const std::string& directory);

// The permission-probe mode: prints {"bundleIdentifier","granted"} and returns 0.
int runPermissionProbeMode();

} // namespace corvane
