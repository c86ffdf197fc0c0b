#pragma once

// The shared part of the packs bought once (start-up, flash ship, remove ads): an owned pack reads
// "Purchased", stops reacting and moves to the end of its list; a tap that reaches it anyway is
// answered with a toast and grants nothing.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/live/packs/Packs.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class OneTimePackageUI : public engine::Component {
public:
    static constexpr const char* kAlreadyBought = "How generous! You already bought this item.";
    static constexpr const char* kBought = "Bought successfully!";

    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Image> buyBgBtn;
    glm::vec4 activeColor{1.f};
    glm::vec4 notActiveColor{0.6f, 0.6f, 0.6f, 1.f};
    engine::Ref<engine::Text> priceText;

    void Awake() override;
    void OnEnable() override;

    virtual PackType Pack() const = 0;
    virtual bool Owned() const = 0;

protected:
    virtual void Redraw();
    // Grants the bought pack; the purchase has gone through.
    virtual void Take() = 0;

private:
    void OnTap();
};
