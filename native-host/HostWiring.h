#pragma once
// The bridge's services made from the real objects: the capture component
// (ComponentMethods.h), the island runtime (IslandMethods.h) and the
// work-file controller behind HostServices.h's interfaces. main builds these;
// the end-to-end tests run them through the built process. Main thread only.

#include "native-host/ComponentMethods.h"
#include "native-host/HostServices.h"
#include "native-host/IslandMethods.h"

#include "CorvaneIsland/Runtime/HostWorkFileController.h"

namespace corvane {

// Runs "hostWorkFile" requests on the controller, which must outlive the bridge.
decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller);

} // namespace corvane
