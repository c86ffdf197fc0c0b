#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Overrides the sizes an object asks of its layout group; a negative value leaves that one to the
// object's other layout elements (a text's measured size). With ignoreLayout the group leaves the
// object alone.
class LayoutElement final : public UiBehaviour {
public:
    LayoutElement() : UiBehaviour(UiRole::LayoutElement) {}

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.f;
    float minHeight_ = -1.f;
    float preferredWidth_ = -1.f;
    float preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f;
    float flexibleHeight_ = -1.f;
};

}  // namespace engine
