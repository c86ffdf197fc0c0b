#include "game/framework/services/PathUtility.h"

#include "game/framework/services/GlobalServices.h"

namespace Vantor::Dravo::Runtime {

void PathUtility::InitializedOnLoad() {
    Map.clear();
    // GlobalServices is the one class that carries a PathAttribute.
    if (auto path = GetLocationAsset<GlobalServices>()) {
        Map.insert_or_assign(typeid(GlobalServices), *path);
    }
}

}  // namespace Vantor::Dravo::Runtime
