#pragma once
// The capture component as the bridge uses it: the adapter behind
// HostComponent (the steps of the bridge's own flows, and the component's
// reports and requests in the bridge's terms), and the rows of the host
// methods the component serves alone. A row's handler reads its parameters
// with the bridge's readers and texts, then calls the component's own part;
// there is no interface method between them. Main thread only.

#include "native-host/HostMethod.h"
#include "native-host/HostServices.h"

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace corvane {

// Builds the component with the callbacks that forward events to the bridge.
using ComponentFactory = std::function<std::unique_ptr<CorvaneComponent>(CorvaneComponent::Callbacks)>;
std::unique_ptr<HostComponent> adaptComponent(HostComponentEvents events, const ComponentFactory& make);
// The component's configuration from what the bridge asks for (its events
// go to adaptComponent).
CorvaneComponent::Configuration componentConfiguration(HostComponentConfiguration configuration);

// The rows for HostParts::componentMethods. Each handler checks what its
// reader refuses first, then reaches the bridge's component: without one, or
// with one adaptComponent did not make, it fails with "截图组件未接入".
const std::vector<HostMethod>& componentMethods();

} // namespace corvane
