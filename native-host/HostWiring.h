#pragma once
// The bridge's services made from the real objects: the capture component, the
// island runtime and the work-file controller behind HostServices.h's
// interfaces. main builds these; the end-to-end tests run them through the
// built process. Main thread only.

#include "native-host/HostServices.h"

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include <functional>
#include <memory>

namespace corvane {

// Builds the component with the callbacks that forward events to the bridge.
using ComponentFactory = std::function<std::unique_ptr<CorvaneComponent>(CorvaneComponent::Callbacks)>;
std::unique_ptr<HostComponent> adaptComponent(HostComponentEvents events, const ComponentFactory& make);
// The component's configuration from what the bridge asks for (its events
// go to adaptComponent).
CorvaneComponent::Configuration componentConfiguration(HostComponentConfiguration configuration);
std::unique_ptr<HostIsland> adaptIsland(std::unique_ptr<IslandRuntime> runtime);
// The island's displays as the "islandDisplays" reply.
QJsonArray islandScreens();
// Runs "hostWorkFile" requests on the controller, which must outlive the bridge.
decltype(HostParts::workFile) workFileOperation(HostWorkFileController& controller);

} // namespace corvane
