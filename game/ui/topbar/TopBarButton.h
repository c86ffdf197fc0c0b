#pragma once

// The base of the top bar's shop buttons: finds its own button when created and sends its clicks
// to OnClick.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class TopBarButton : public engine::Component {
public:
    engine::Ref<engine::Button> btn;

    // The button a tutorial points at and clicks on the player's behalf.
    engine::Button* Btn() const { return btn.Get(); }

    void Awake() override;

protected:
    virtual void OnClick() = 0;
};
