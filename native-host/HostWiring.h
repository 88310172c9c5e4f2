#pragma once
// The bridge's services made from the real objects: the capture component
// (ComponentMethods.h), the island runtime and the work-file controller behind
// HostServices.h's interfaces. main builds these; the end-to-end tests run
// them through the built process. Main thread only.

#include "native-host/ComponentMethods.h"
#include "native-host/HostServices.h"

#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include <functional>
#include <memory>

namespace corvane {

std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime);
// The island's displays as the "islandDisplays" reply.
QJsonArray islandScreens();
// Runs "hostWorkFile" requests on the controller, which must outlive the bridge.
decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller);

} // namespace corvane
