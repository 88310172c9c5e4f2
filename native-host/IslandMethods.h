#pragma once
// The island runtime as the bridge uses it: the adapter behind HostIsland (the
// runtime's lifecycle, which the bridge drives) and the rows of the island's
// host methods. A row's handler calls the runtime itself; there is no
// interface method between them. Main thread only.

#include "native-host/HostMethod.h"
#include "native-host/HostServices.h"

#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include <memory>
#include <vector>

namespace corvane {

std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime);

// The rows for HostParts::islandMethods. "islandSnapshot" makes the bridge's
// island on first use; until then the others answer as for an island not
// there yet. An island adaptIsland did not make counts as none, and a
// snapshot for it fails with "灵动岛未接入".
const std::vector<HostMethod>& islandMethods();

} // namespace corvane
