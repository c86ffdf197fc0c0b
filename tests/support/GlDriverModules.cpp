#include "support/GlDriverModules.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace testing_support {

void PinGlDriverModules() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (std::strstr(name, "_dri.so") || std::strstr(name, "_mesa.so") ||
                std::strstr(name, "libglapi.so")) {
                // Adds a reference that is never dropped; RTLD_NOLOAD keeps it from loading anything.
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace testing_support
