#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits (layer n is bit n), plus the project's table of layer names. Layers run
// 0..31; a game object is on exactly one. The names are project settings, shared by every engine:
// "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5 until renamed.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}
    constexpr operator std::uint32_t() const { return value; }
    constexpr bool Contains(int layer) const { return IsValidLayer(layer) && (value >> layer & 1u) != 0; }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    static constexpr std::uint32_t Bit(int layer) { return IsValidLayer(layer) ? 1u << layer : 0u; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or invalid layer.
    static const std::string& LayerToName(int layer);
    // Names an out-of-range layer: ignored. An empty name clears the layer's name.
    static void SetLayerName(int layer, std::string name);
    // Back to the default names.
    static void ResetLayerNames();
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    std::uint32_t value = 0;
};

}  // namespace engine
