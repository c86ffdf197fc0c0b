#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/openblindbox/BlindBoxSkinSO.h"

// Re-skins the blind-box screen's box graphic at run time with one blind box's pictures. The
// skeleton stand-in draws each slot as an image, so an attachment's clone is the slot image taking
// the entry's sprite; the template skin names the attachments each slot may take.
class ChangeBlindBoxSkinSprite : public engine::Component {
public:
    static constexpr const char* CustomSkinName = "custom skin";
    static constexpr const char* RepackedSkinName = "repacked skin";

    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    std::shared_ptr<const BlindBoxSkinSO> skinInfoSO;
    std::string defaultSkin = "Gau - box_03";
    // The template skin: slot name -> the attachment names it holds for that slot.
    std::map<std::string, std::vector<std::string>> templateAttachments;
    // The graphic's slots as drawn.
    std::map<std::string, engine::Ref<engine::Image>> slots;
    // Slot -> sprite, made on first use.
    std::unique_ptr<std::map<std::string, std::string>> customSkin;

    // A name without a skin info leaves the graphic as it is.
    void Apply(const std::string& boxName);
};
