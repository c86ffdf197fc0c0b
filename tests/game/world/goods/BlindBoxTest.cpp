/*
 * Checks a goods item that starts as a sealed box and, once revealed, stands in for another
 * product. Revealing takes an offset from the box's own table row, spawns that product and makes
 * the box answer with the product's data, transform and identity. Shelves then move and record the
 * product in place of the box. The tests cover revealing on a shelf, an offset without a row, and
 * restoring both states from a saved shelf.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/data/tables/ItemType.h"
#include "game/world/goods/BlindBox.h"
#include "game/world/goods/Goods.h"
#include "game/world/shelf/ShelfTestWorld.h"

namespace {

using testing_support::ShelfTestWorld;

// The shipped table's first blind box, followed by its possible contents.
constexpr int kBlindBoxID = 35;

class BlindBoxTest : public ShelfTestWorld {
protected:
    // Casting to a reference throws if the row does not produce a blind box, so a wrong id stops
    // the test here.
    BlindBox& MakeBox() { return dynamic_cast<BlindBox&>(MakeGoods(kBlindBoxID)); }
};

TEST_F(BlindBoxTest, ARevealedBoxStandsForTheProductAtItsOffset) {
    ASSERT_EQ(Row(kBlindBoxID).Type, ItemType::BlindBox);
    NormalShelf& shelf = MakeShelf();
    BlindBox& box = MakeBox();
    box.Move(*Level(shelf, 0).GetAvailableSlot());
    // Gives the sealed box time to finish its move into the slot.
    Step(40);
    EXPECT_EQ(Ids(Level(shelf, 0))[0], kBlindBoxID);
    EXPECT_EQ(box.Self().Get(), &box);

    box.Reveal(3);
    ASSERT_TRUE(box.Revealed());
    // The offset is added to the box's row: 35 + 3 = 38. The original row stays available through
    // OwnItemData.
    EXPECT_EQ(box.GetItemData()->ID, kBlindBoxID + 3);
    EXPECT_EQ(box.OwnItemData()->ID, kBlindBoxID);
    EXPECT_FALSE(box.Box->ActiveSelf());
    auto* product = dynamic_cast<Goods*>(box.RevealedGoods());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->GetItemData()->ID, kBlindBoxID + 3);
    // Spawned beside the box, under the same slot placement.
    EXPECT_EQ(product->GetTransform().Parent(), box.Component::GetTransform().Parent());
    // After a reveal the box's own GetTransform returns the product's transform, which is why the
    // line above names Component's version to reach the box itself.
    EXPECT_EQ(&box.GetTransform(), &product->GetTransform());
    EXPECT_EQ(box.Self().Get(), product);

    // Moved on, the product jumps and the new slot records the product.
    PartitionSlot& next = *Level(shelf, 1).GetAvailableSlot();
    box.Move(next);
    EXPECT_EQ(next.HoldingGood(), product);
    // No frame runs after the move, so the product must already be in its new slot.
    EXPECT_EQ(product->GetTransform().Parent(), &next.SlotPlacement());

    // Once only.
    box.Reveal(1);
    EXPECT_EQ(box.GetItemData()->ID, kBlindBoxID + 3);
}

TEST_F(BlindBoxTest, ARevealWithNoProductRowLeavesTheBoxSealed) {
    BlindBox& box = MakeBox();
    // Row 35 + 1000 does not exist, so nothing may change: data, visible box and identity all stay
    // the box's.
    box.Reveal(1000);
    EXPECT_FALSE(box.Revealed());
    EXPECT_EQ(box.GetItemData()->ID, kBlindBoxID);
    EXPECT_TRUE(box.Box->ActiveSelf());
    EXPECT_EQ(box.Self().Get(), &box);
}

TEST_F(BlindBoxTest, AShelfRecordOfASealedBoxAndARevealedProductRestoresEachAsItWas) {
    NormalShelf& shelf = MakeShelf();
    ShelfModel model(shelf.Count());
    model.Rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    // Only ids are saved: 35 must come back as a sealed box and 38 directly as the product, with
    // no box around it.
    model.PartitionModels[0].GoodsID = {kBlindBoxID, kBlindBoxID + 3};
    shelf.Load(model);
    const auto& slots = Level(shelf, 0).Slots();
    auto* sealed = dynamic_cast<BlindBox*>(slots[0]->HoldingGood());
    ASSERT_NE(sealed, nullptr);
    EXPECT_FALSE(sealed->Revealed());
    EXPECT_EQ(sealed->GetItemData()->ID, kBlindBoxID);
    auto* product = dynamic_cast<Goods*>(slots[1]->HoldingGood());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->GetItemData()->ID, kBlindBoxID + 3);
}

}  // namespace
