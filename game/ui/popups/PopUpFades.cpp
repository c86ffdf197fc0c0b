/*
 * Builds the alpha and colour tweens that popup sequences append or join. A tween holds a Ref to
 * its part and tests it whenever it reads or writes, so a part destroyed midway reads as zero and
 * takes no more writes. ImageAlpha writes through SetImageAlpha, which can also be called alone to
 * set a starting value.
 */
#include "game/ui/popups/PopUpFades.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

// Runs from 0 to 0 with a setter that does nothing, so just the duration counts: a missing image
// with 0.2 seconds still takes up 0.2 seconds of its sequence.
engine::Tween Wait(float seconds) {
    return Tweens().Virtual<float>(0.f, 0.f, seconds, [](float) {});
}

}  // namespace

engine::Tween PopUpFades::ImageAlpha(const engine::Ref<engine::Image>& image, float to, float seconds) {
    if (!image) {
        return Wait(seconds);
    }
    return Tweens().To<float>([image] { return image ? image->Color().a : 0.f; },
                              [image](float alpha) { SetImageAlpha(image.Get(), alpha); }, to, seconds);
}

engine::Tween PopUpFades::ImageColour(const engine::Ref<engine::Image>& image, const glm::vec4& to,
                                      float seconds) {
    if (!image) {
        return Wait(seconds);
    }
    return Tweens().To<glm::vec4>([image] { return image ? image->Color() : glm::vec4(0.f); },
                                  [image](glm::vec4 colour) {
                                      if (image) {
                                          image->SetColor(colour);
                                      }
                                  },
                                  to, seconds);
}

engine::Tween PopUpFades::GroupAlpha(const engine::Ref<engine::CanvasGroup>& group, float to, float seconds) {
    if (!group) {
        return Wait(seconds);
    }
    return Tweens().To<float>([group] { return group ? group->Alpha() : 0.f; },
                              [group](float alpha) {
                                  if (group) {
                                      group->SetAlpha(alpha);
                                  }
                              },
                              to, seconds);
}

void PopUpFades::SetImageAlpha(engine::Image* image, float alpha) {
    // The colour is read whole and written back with a new alpha, which keeps red, green and blue.
    if (image) {
        glm::vec4 colour = image->Color();
        colour.a = alpha;
        image->SetColor(colour);
    }
}
