/*
 * Checks that the price tag under each shelf level follows the goods on the level and the price
 * saved for them. Goods are moved into a slot, the world is stepped, and the tag's text,
 * visibility and picture are read back. Prices live in the save data service, which the tag and
 * the tests share, so a price set there shows on the tag after a step.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "game/world/shelf/ShelfPriceTag.h"
#include "game/world/shelf/ShelfTestWorld.h"

namespace {

class ShelfPriceTagTest : public testing_support::ShelfTestWorld {
protected:
    // The tag is a component on the level's own object; the sprite it shows is reached through its
    // tag field.
    static ShelfPriceTag& Tag(NormalShelf& shelf, int level) {
        return *Level(shelf, level).GetGameObject().GetComponent<ShelfPriceTag>();
    }
    static bool TagShown(NormalShelf& shelf, int level) {
        return Tag(shelf, level).tag->GetGameObject().ActiveInHierarchy();
    }
    // Looked up on every call, so it follows the record when a test replaces it.
    static ItemPriceData& Prices() {
        return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ItemPriceData;
    }
};

TEST_F(ShelfPriceTagTest, EachLevelsTagShowsItsProductsSellingPriceUnderItAndHidesWhenTheLevelEmpties) {
    NormalShelf& shelf = MakeShelf();
    Step();
    for (int level = 0; level < 4; ++level) {
        EXPECT_FALSE(TagShown(shelf, level)) << level;
    }
    MakeGoods(8).Move(*Level(shelf, 1).GetAvailableSlot());  // Cola, 1.50 on the market
    Step(40);
    EXPECT_TRUE(TagShown(shelf, 1));
    EXPECT_EQ(Tag(shelf, 1).Shown(), "$1.50");
    // The price is drawn on a plate of the tag's shape, so it is not stretched across the tag.
    const engine::SpriteRenderer& sprite = *Tag(shelf, 1).tag;
    engine::TextureRegistry textures;
    const engine::RgbaImage& picture = textures.Get(sprite.Sprite());
    EXPECT_FALSE(textures.IsPlaceholder(sprite.Sprite()));
    // Width over height of the picture must match that of the sprite within 0.02.
    EXPECT_NEAR(static_cast<float>(picture.Width()) / static_cast<float>(picture.Height()),
                sprite.Size().x / sprite.Size().y, 0.02f);
    EXPECT_EQ(picture.At(picture.Width() / 2, 5), glm::u8vec4(0xff, 0xf4, 0xc2, 255)) << "the tag's colour";
    const auto& slot0 = Level(shelf, 1).slots[0];
    EXPECT_FLOAT_EQ(Tag(shelf, 1).tag->GetTransform().LocalPosition().x,
                    slot0->GetTransform().LocalPosition().x);
    EXPECT_FALSE(TagShown(shelf, 0));

    // The goods stay where they are: one step is enough for a changed price to reach a tag already
    // showing.
    Prices().SetItemPrice(8, 2.25f);
    Step();
    EXPECT_EQ(Tag(shelf, 1).Shown(), "$2.25");

    Level(shelf, 1).PopGoods()->GetTransform().GetGameObject().SetActive(false);
    Step();
    EXPECT_FALSE(TagShown(shelf, 1));
    // An emptied level clears the text as well as hiding the sprite.
    EXPECT_EQ(Tag(shelf, 1).Shown(), "");
}

TEST_F(ShelfPriceTagTest, ASavedPriceIsOnTheTagAgainAfterARestart) {
    Prices().SetItemPrice(19, 3.1f);
    // A restart reads the price record back from the preference store.
    auto& saves = *Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    // The new record holds nothing from the old one, so the 3.10 can only come from what
    // SetItemPrice stored.
    saves.ItemPriceData = std::make_unique<ItemPriceData>();
    saves.ItemPriceData->Init();

    NormalShelf& shelf = MakeShelf();
    MakeGoods(19).Move(*Level(shelf, 0).GetAvailableSlot());
    // A second product on the same level does not change the tag: it keeps showing item 19, which
    // stands in the first slot.
    MakeGoods(8).Move(*Level(shelf, 0).GetAvailableSlot());
    Step(40);
    EXPECT_EQ(Tag(shelf, 0).Shown(), "$3.10");
    EXPECT_EQ(Tag(shelf, 0).ShownItemID(), 19);
}

}  // namespace
