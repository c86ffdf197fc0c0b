#pragma once

namespace testing_support {

// Keeps the GL driver libraries loaded until the process ends. They are unloaded when the last
// GL display goes, after which LeakSanitizer can no longer see the driver's globals and reports
// every allocation they still hold as a leak. Call once a window exists.
void PinGlDriverModules();

}  // namespace testing_support
