#pragma once

#include <string>
#include <vector>

// One picture of a blind box's skin: the sprite that takes the place of an attachment of the box
// skeleton's template skin in one slot.
struct SkinAttachmentInfo {
    std::string SlotName;
    std::string AttachmentName;
    std::string Sprite;
};

// The pictures of one blind box, named as the box's item row names its FaceTexture.
struct BlindBoxSkinInfo {
    std::string SkinName;
    std::vector<SkinAttachmentInfo> Attachments;
};

// The data asset of every blind box's skin.
class BlindBoxSkinSO {
public:
    std::vector<BlindBoxSkinInfo> allSkinInfos;

    // The first entry with that name; none when there is no such entry.
    const BlindBoxSkinInfo* GetSkinInfo(const std::string& skinName) const {
        for (const BlindBoxSkinInfo& info : allSkinInfos) {
            if (info.SkinName == skinName) {
                return &info;
            }
        }
        return nullptr;
    }
};
