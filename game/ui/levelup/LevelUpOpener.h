#pragma once

// Opens the level-up screen on the new level whenever the experience crosses into a higher one;
// a gain of several levels at once opens it once, on the last.

#include "engine/core/Component.h"
#include "game/data/records/IOnExpValueChangeable.h"

class LevelUpOpener : public engine::Component, public IOnExpValueChangeable {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnValueChange(int before, int after) override;
};
