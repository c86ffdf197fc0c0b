#pragma once

namespace framework {

// Adds the framework's services (music, music controller, sound effects) to the closed set of
// service classes that a global-services list may name. Call it before the service bootstrap; a
// second call changes nothing.
void RegisterFrameworkServiceTypes();

}  // namespace framework
