/*
 * Fills one summary row and animates it in. SetData stores the row's index, which PlayShow uses
 * both to tell a used row from an empty one and to delay its start, so SetData has to run first.
 * The row is moved to its starting place at once, then slides and fades in.
 */
#include "game/ui/openblindbox/BlindBoxOpenedItem.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

void BlindBoxOpenedItem::SetData(int index, const std::string& icon, const std::string& name, float profit) {
    indexVisual = index;
    if (iconImg) {
        iconImg->SetSprite(icon);
        iconImg->SetEnabled(!icon.empty());
    }
    if (nameText) {
        nameText->SetText(name);
    }
    if (profitImg) {
        // A profit of exactly zero takes the positive icon.
        profitImg->SetSprite(profit >= 0.f ? positiveIcon : negativeIcon);
    }
}

engine::Tween BlindBoxOpenedItem::PlayShow() {
    if (indexVisual < 0 || !container) {
        GetGameObject().SetActive(false);
        return {};
    }
    GetGameObject().SetActive(true);
    // Only the y of this position is used; the slide ends at x = 0 wherever the row stood before.
    const glm::vec2 rest = container->AnchoredPosition();
    container->SetAnchoredPosition({SlideFrom, rest.y});
    engine::Ref<engine::RectTransform> rect = container;
    engine::Ref<engine::CanvasGroup> group = containerCanvasGroup;
    if (group) {
        group->SetAlpha(0.f);
    }
    auto& tweens = engine::Engine::Current().Tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    // Staggers the rows: row 0 starts at once, row 3 after 3 * 0.06 = 0.18 s.
    sequence.AppendInterval(static_cast<float>(indexVisual) * RowDelay);
    sequence.Append(tweens
                        .To<float>([rect] { return rect ? rect->AnchoredPosition().x : 0.f; },
                                   [rect](float x) {
                                       if (rect) {
                                           rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                                       }
                                   },
                                   0.f, SlideSeconds)
                        .SetEase(engine::Ease::OutSine));
    // Joined to the slide, so it waits for the same delay; the row is opaque after 0.3 s, halfway
    // through the 0.6 s slide.
    sequence.Join(tweens
                      .To<float>([group] { return group ? group->Alpha() : 1.f; },
                                 [group](float alpha) {
                                     if (group) {
                                         group->SetAlpha(alpha);
                                     }
                                 },
                                 1.f, FadeSeconds)
                      .SetEase(engine::Ease::OutSine));
    sequence.SetTarget(this);
    return sequence;
}
