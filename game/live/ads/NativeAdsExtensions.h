#pragma once

// Paints the parts of a native ad into interface parts; each does nothing without its part.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/ads/NativeAd.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace NativeAdsExtensions {

void RenderIcon(const engine::NativeAd& ad, engine::Image* part, const glm::vec4& fallback);
void RenderImage(const engine::NativeAd& ad, engine::Image* part, const glm::vec4& fallback);
void RenderAdChoice(const engine::NativeAd& ad, engine::Image* part, const glm::vec4& fallback);
void RenderHeadLineText(const engine::NativeAd& ad, engine::Text* part);
void RenderBodyText(const engine::NativeAd& ad, engine::Text* part);
void RenderAdvertiserText(const engine::NativeAd& ad, engine::Text* part);
// Only the call to action is made clickable, and only when it has a text.
void RenderCTAText(engine::NativeAd& ad, engine::Text* part, const std::string& key);

}  // namespace NativeAdsExtensions
