#include "game/framework/core/OpenURL.h"

#include "engine/platform/UrlLauncher.h"

namespace Vantor::Core::Runtime {

void OpenURL::OnPointerClick() {
    engine::UrlLauncher::Open(url);
}

}  // namespace Vantor::Core::Runtime
