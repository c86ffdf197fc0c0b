#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
    std::array<std::string, LayerMask::kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return IsValidLayer(layer) ? Names()[static_cast<std::size_t>(layer)] : none;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (IsValidLayer(layer)) {
        Names()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

void LayerMask::ResetLayerNames() {
    Names() = DefaultNames();
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        bits |= Bit(NameToLayer(name));
    }
    return LayerMask(bits);
}

}  // namespace engine
