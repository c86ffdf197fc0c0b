#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
ScreenState& State() {
    return UiSystem::Current().GetScreen();
}
}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

glm::vec2 Screen::Size() {
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}

void Screen::SetResolution(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.safeArea = {0.f, 0.f, static_cast<float>(state.width), static_cast<float>(state.height)};
    UiSystem::Current().OnScreenChanged();
}

float Screen::Dpi() {
    return State().dpi;
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

UiRect Screen::SafeArea() {
    return State().safeArea;
}

void Screen::SetSafeArea(const UiRect& area) {
    State().safeArea = area;
    UiSystem::Current().OnScreenChanged();
}

DeviceType Screen::GetDeviceType() {
    return State().deviceType;
}

void Screen::SetDeviceType(DeviceType type) {
    State().deviceType = type;
}

RefreshRate Screen::RefreshRateRatio() {
    return State().refreshRate;
}

void Screen::SetRefreshRateRatio(const RefreshRate& rate) {
    State().refreshRate = rate.numerator == 0 || rate.denominator == 0 ? RefreshRate{} : rate;
}

ScreenOrientation Screen::Orientation() {
    return State().width >= State().height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

glm::vec2 Screen::WindowToScreenPoint(const glm::vec2& windowPoint) {
    return {windowPoint.x, static_cast<float>(State().height) - windowPoint.y};
}

}  // namespace engine
