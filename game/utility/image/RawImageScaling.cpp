#include "game/utility/image/RawImageScaling.h"

#include "engine/async/NextFrame.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

void RawImageScaling::Start() {
    rawImage = GetComponent<engine::RawImage>();
}

void RawImageScaling::OnEnable() {
    fitting_ = std::make_unique<engine::CancellationTokenSource>();
    FitAfterAFrame(fitting_->Token()).Forget();
}

void RawImageScaling::OnDisable() {
    if (fitting_) {
        fitting_->Cancel();
        fitting_.reset();
    }
}

engine::Task<void> RawImageScaling::FitAfterAFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    engine::RawImage* image = rawImage.Get();
    if (!image || image->Texture().empty()) {
        co_return;
    }
    engine::TextureRegistry& textures = engine::Engine::Current().Rendering().Textures();
    // A key the registry does not know shows a stand-in pattern, not a texture of any size.
    if (textures.IsPlaceholder(image->Texture())) {
        co_return;
    }
    const engine::RgbaImage& texture = textures.Get(image->Texture());
    image->GetRectTransform().SetSizeDelta(
        GetFittedSize(texture.Width(), texture.Height(), maxSize.x, maxSize.y));
}

glm::vec2 RawImageScaling::GetFittedSize(int texWidth, int texHeight, float maxWidth, float maxHeight) {
    const float aspect = static_cast<float>(texWidth) / static_cast<float>(texHeight);
    const float height = maxWidth / aspect;
    if (maxHeight < height) {
        return {aspect * maxHeight, maxHeight};
    }
    return {maxWidth, height};
}
