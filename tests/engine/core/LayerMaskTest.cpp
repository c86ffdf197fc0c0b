#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

namespace {

using engine::LayerMask;

class LayerMaskTest : public testing::Test {
protected:
    ~LayerMaskTest() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, DefaultNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers do not match an empty name
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask("Default", "Water").value, 0b10001u);
    EXPECT_EQ(LayerMask::GetMask("Water", "Nope").value, 0b10000u);
}

TEST_F(LayerMaskTest, NamedLayersBuildMasks) {
    LayerMask::SetLayerName(6, "Ground");
    LayerMask::SetLayerName(8, "Interactable");
    LayerMask::SetLayerName(40, "Out of range");
    const LayerMask mask = LayerMask::GetMask("Ground", "Interactable");
    EXPECT_EQ(mask.value, (1u << 6) | (1u << 8));
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(7));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_EQ(LayerMask::NameToLayer("Out of range"), -1);
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(static_cast<std::uint32_t>(LayerMask::GetMask("Top")), 1u << 31);

    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

}  // namespace
