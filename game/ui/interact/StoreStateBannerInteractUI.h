#pragma once

// The prompt of the store's open/closed banner: the banner's action uses the banner and releases
// itself at once, so the pattern only holds the banner and its action in between and shows
// nothing. TBanner and TBannerAction are the store's banner and banner action types; the store's
// builder, which sees both sides, names the pattern with them.

#include "game/ui/interact/PatternInteract.h"

template <class TBanner, class TBannerAction>
class StoreStateBannerInteractUI final : public PatternInteract<TBanner, TBannerAction> {};
