#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RefreshRate.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft };

// What kind of machine the game runs on. A desktop build is a Desktop; tests set Handheld to stand
// in for a phone.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

// What the running engine knows about its display.
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.f;
    UiRect safeArea{0.f, 0.f, 1920.f, 1080.f};
    DeviceType deviceType = DeviceType::Desktop;
    RefreshRate refreshRate;
};

// The display the UI lays out on, in pixels of UI screen space (origin lower-left, y up). The window
// sets the resolution; tests set it and the safe area to stand in for a device with a notch.
// Canvases follow every change at once.
class Screen {
public:
    static int Width();
    static int Height();
    static glm::vec2 Size();
    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
    static UiRect SafeArea();
    static void SetSafeArea(const UiRect& area);
    static DeviceType GetDeviceType();
    static void SetDeviceType(DeviceType type);
    // The refresh rate of the display's current mode; the window sets it, 60 Hz until then.
    static RefreshRate RefreshRateRatio();
    // A rate with a numerator or denominator of 0 is unknown and reads as 60 Hz.
    static void SetRefreshRateRatio(const RefreshRate& rate);
    // Landscape whenever the screen is at least as wide as it is tall.
    static ScreenOrientation Orientation();
    // A window point (origin upper-left, y down) in UI screen space.
    static glm::vec2 WindowToScreenPoint(const glm::vec2& windowPoint);
};

}  // namespace engine
