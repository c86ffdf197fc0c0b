#include "game/world/banner/StoreStateBannerInteract.h"

#include "game/world/interact/InteractiveInputResolver.h"

void StoreStateBannerInteract::Interact(IInteractable& interactable) {
    auto* banner = dynamic_cast<StoreStateBanner*>(&interactable);
    if (!banner) {
        return;
    }
    model = banner;
    banner->OnInteract();
    if (InteractiveInputResolver* resolver = Resolver.Get()) {
        resolver->Release();
    }
}
