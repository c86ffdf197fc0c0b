#pragma once

// Toasts and reward bursts from anywhere: toasts go out on the message key "Toast" and return once
// the scene's toast manager has started or dropped them; a toast with no manager is lost.

#include <string>

#include <glm/vec3.hpp>

#include "game/ui/toast/EffectFlyType.h"

class ToastUtility {
public:
    ToastUtility() = delete;

    static void ShowNormalToast(const std::string& content);
    static void ShowWarningToast(const std::string& content);
    static void ShowErrorToast(const std::string& content);
    // A burst from a world position to the top-bar icon of the type; without a toast manager it is
    // logged and nothing plays.
    static void FlyResource(EffectFlyType type, const glm::vec3& position);
    static void ShowMiniOfferToast();
};
