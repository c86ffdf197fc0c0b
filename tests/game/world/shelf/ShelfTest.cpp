/*
 * Covers a shelf's life: stocking and emptying its levels, offering standing points to customers,
 * being carried and placed, and being saved and restored. Goods enter through a level's next free
 * slot and leave through PopGoods, while OnInteract and OnPlace open and close a carry. During a
 * carry the shelf keeps a set of overlapping objects, which decides its colour, whether it can be
 * placed and whether customers are served. Physics contacts need a few steps to arrive; most other
 * effects are checked right after the call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/models/ModelsExtension.h"
#include "game/world/goods/Goods.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/ShelfTestWorld.h"
#include "game/world/shelf/StripZone.h"

namespace {

using testing_support::ShelfTestWorld;

class ShelfTest : public ShelfTestWorld {
protected:
    static bool StripShown(NormalShelf& shelf) {
        return shelf.stripZone->strip->GetGameObject().ActiveSelf();
    }
    // Returned as a pointer because the tests compare identity: the shelf swaps between its
    // original, blue and red materials.
    static const engine::Material* BodyMaterial(NormalShelf& shelf) {
        return shelf.renderer->SharedMaterial().get();
    }
};

TEST_F(ShelfTest, ALevelFillsFromItsFirstEmptySlotAndCustomersPopTheLastOccupiedOne) {
    NormalShelf& shelf = MakeShelf();
    HorizontalPartition& level = Level(shelf, 0);
    ASSERT_EQ(level.Slots().size(), 8u);
    IGoods& cola = MakeGoods(8);
    IGoods& water = MakeGoods(7);
    cola.Move(*level.GetAvailableSlot());
    water.Move(*level.GetAvailableSlot());
    // Both are recorded at once, before their jumps end.
    EXPECT_EQ(Ids(level), (std::vector<int>{8, 7, -1, -1, -1, -1, -1, -1}));
    // A slot counts as taken from the moment Move is called, so with two items still in the air
    // the next free one is already slot 2. Otherwise two quick moves could aim at the same slot.
    EXPECT_EQ(level.GetAvailableSlot(), level.Slots()[2].Get());
    Step(40);
    // Once the jump has ended the item is a child of its slot's placement point, at its origin,
    // with a world scale of 0.15.
    EXPECT_EQ(water.GetTransform().Parent(), &level.Slots()[1]->SlotPlacement());
    EXPECT_LT(glm::length(water.GetTransform().LocalPosition()), 1e-4f);
    EXPECT_LT(glm::length(water.GetTransform().LossyScale() - glm::vec3(0.15f)), 1e-4f);

    // Goods leave in the reverse order of filling: water from slot 1, then cola from slot 0, then
    // null from the empty level. Each pop frees its slot at once, so slot 1 is the next to be
    // filled again.
    EXPECT_EQ(level.PopGoods(), &water);
    EXPECT_EQ(level.GetAvailableSlot(), level.Slots()[1].Get());
    EXPECT_EQ(level.PopGoods(), &cola);
    EXPECT_EQ(level.PopGoods(), nullptr);
    EXPECT_FALSE(level.AvailableGoods());
    EXPECT_FALSE(shelf.AvailableGoods());

    for (int i = 0; i < 8; ++i) {
        MakeGoods(19).Move(*level.GetAvailableSlot());
    }
    // With all eight slots taken there is no slot to return, so callers must check for null before
    // moving goods. The level above is unaffected and still offers its first slot.
    EXPECT_EQ(level.GetAvailableSlot(), nullptr);
    EXPECT_TRUE(level.AvailableGoods());
    EXPECT_TRUE(shelf.AvailableGoods());
    EXPECT_EQ(Level(shelf, 1).GetAvailableSlot(), Level(shelf, 1).Slots()[0].Get());
}

TEST_F(ShelfTest, CustomersTakeTheFirstFreeStandingPointWithoutOccupyingIt) {
    NormalShelf& shelf = MakeShelf();
    ASSERT_EQ(shelf.GetCustomerPosition().size(), 2u);
    CustomerPosition* first = shelf.GetCustomerPosition()[0].Get();
    CustomerPosition* second = shelf.GetCustomerPosition()[1].Get();
    CustomerPosition* point = nullptr;
    ASSERT_TRUE(shelf.TryGetCustomerPosition(point));
    EXPECT_EQ(point, first);
    // Asking for a point does not reserve it. The caller sets IsOccupied, and until then the next
    // caller is given the same point.
    EXPECT_FALSE(first->IsOccupied);
    first->IsOccupied = true;
    ASSERT_TRUE(shelf.TryGetCustomerPosition(point));
    EXPECT_EQ(point, second);
    second->IsOccupied = true;
    EXPECT_FALSE(shelf.TryGetCustomerPosition(point));
    // On failure the out pointer is reset to null, not left at the point found before.
    EXPECT_EQ(point, nullptr);
    // The positions are cached when made, before the shelf was turned, and again when it is placed:
    // in front of the face (the shelf faces -z), facing it, the waiting point behind them.
    EXPECT_NEAR(first->Coor().z, 1.05f, 1e-4f);
    // MakeShelf turns the shelf by 180 degrees after building it, so the cached z is still 1.05
    // here. OnPlace caches again and gives -1.05, with the waiting point 0.8 further out.
    shelf.OnPlace();
    EXPECT_NEAR(first->Coor().z, -1.05f, 1e-4f);
    EXPECT_NEAR(first->GetTransform().Forward().z, 1.f, 1e-4f);
    EXPECT_NEAR(shelf.GetWaitingPosition()->Coor().z, -1.85f, 1e-4f);
}

TEST_F(ShelfTest, ACarriedShelfTurnsRedOnEachOverlapAndBlueOnceTheLastEnds) {
    NormalShelf& shelf = MakeShelf();
    MakeGoods(8).Move(*Level(shelf, 0).GetAvailableSlot());
    // Both blocks stand around x = 10, clear of the shelf at the origin, so the carry starts
    // without contacts. They are on different layers, and both must count as overlaps.
    auto& wall = Block("Wall", {10.f, 1.f, -1.5f}, {3.f, 2.f, 0.2f});
    auto& box = Block("Box", {10.f, 0.3f, -0.9f}, {0.4f, 0.4f, 0.4f}, GameLayers::Interactable);
    Step(2);
    const engine::Material* original = BodyMaterial(shelf);

    shelf.OnInteract();
    Step(2);
    EXPECT_TRUE(shelf.IsCarried());
    EXPECT_EQ(BodyMaterial(shelf), shelf.blueMaterial.get());
    EXPECT_EQ(shelf.stripZone->strip->Color(), shelf.stripZone->greenColor);
    // While carried the shelf's own collider is off, its levels are hidden with their goods, and
    // its outline is skipped by raycasts. Placing has to undo all three.
    EXPECT_FALSE(shelf.colliders[0]->Enabled());
    EXPECT_FALSE(Level(shelf, 0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(shelf.OutlineRender->IgnoreRaycast());
    EXPECT_TRUE(shelf.CanPlace());

    shelf.GetTransform().SetPosition({10.f, 0.f, 0.f});
    Step(3);
    EXPECT_EQ(shelf.Overlapping().size(), 2u);
    EXPECT_EQ(BodyMaterial(shelf), shelf.redMaterial.get());
    EXPECT_EQ(shelf.stripZone->stripBorder->Color(), shelf.stripZone->redColor);
    EXPECT_FALSE(shelf.CanPlace());
    // An overlapping shelf offers customers neither goods nor a standing point.
    CustomerPosition* point = nullptr;
    EXPECT_FALSE(shelf.AvailableGoods());
    EXPECT_FALSE(shelf.TryGetCustomerPosition(point));

    // One contact ends while the other remains: still red.
    box.GetTransform().SetPosition({30.f, 0.3f, 0.f});
    Step(3);
    EXPECT_EQ(shelf.Overlapping().size(), 1u);
    EXPECT_EQ(BodyMaterial(shelf), shelf.redMaterial.get());
    EXPECT_FALSE(shelf.CanPlace());

    // A wall hidden by an expansion stops counting.
    shelf.OnDisableWall(wall.GetGameObject());
    // No step is taken after OnDisableWall, so the wall has left the set through the call itself
    // and not through a physics contact ending.
    EXPECT_TRUE(shelf.CanPlace());
    EXPECT_EQ(BodyMaterial(shelf), shelf.blueMaterial.get());
    EXPECT_EQ(shelf.stripZone->strip->Color(), shelf.stripZone->greenColor);
    // The shelf is still being carried, with its levels hidden, yet it offers goods again: it is
    // the overlap that withholds them, not the carry.
    EXPECT_TRUE(shelf.AvailableGoods());

    shelf.OnPlace();
    EXPECT_EQ(BodyMaterial(shelf), original);
    EXPECT_TRUE(shelf.colliders[0]->Enabled());
    EXPECT_TRUE(Level(shelf, 0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(shelf.OutlineRender->IgnoreRaycast());
}

TEST_F(ShelfTest, ContactsOutsideACarryAreIgnoredAndAContactEndingLeavesTheShelfBlue) {
    NormalShelf& shelf = MakeShelf();
    // The wall reaches from z = -1.6 to -1.4, where it touches the shelf, but a contact made while
    // the shelf stands is not recorded.
    Block("Wall", {0.f, 1.f, -1.5f}, {3.f, 2.f, 0.2f});
    Step(3);
    EXPECT_TRUE(shelf.Overlapping().empty());
    EXPECT_TRUE(shelf.CanPlace());

    shelf.OnInteract();
    // Moving off and back again makes the contact begin anew during the carry, which is when it
    // counts.
    shelf.GetTransform().SetPosition({6.f, 0.f, 0.f});
    Step(3);
    shelf.GetTransform().SetPosition({0.f, 0.f, 0.f});
    Step(3);
    ASSERT_FALSE(shelf.CanPlace());
    shelf.GetTransform().SetPosition({6.f, 0.f, 0.f});
    Step(3);
    EXPECT_TRUE(shelf.CanPlace());
    EXPECT_EQ(BodyMaterial(shelf), shelf.blueMaterial.get());
}

TEST_F(ShelfTest, EveryShelfShowsItsStripWhileOneIsCarriedAndPlacingSavesWhereItStands) {
    NormalShelf& carried = MakeShelf({0.f, 0.f, 0.f}, 3);
    NormalShelf& other = MakeShelf({5.f, 0.f, 0.f}, 4);
    Step(2);
    EXPECT_FALSE(StripShown(carried));
    EXPECT_FALSE(StripShown(other));

    carried.OnInteract();
    // There is no step between picking up one shelf and reading the other, so the strips are
    // switched within the call itself.
    EXPECT_TRUE(StripShown(carried));
    EXPECT_TRUE(StripShown(other));

    carried.GetTransform().SetPosition({-3.f, 0.f, 2.f});
    carried.OnPlace();
    EXPECT_FALSE(StripShown(carried));
    EXPECT_FALSE(StripShown(other));
    ShelfModel* saved = nullptr;
    // Placing writes the shelf under its own JSON id, with all four levels even though they are
    // empty. The other shelf was never placed, so it has no record.
    ASSERT_TRUE(ModelsExtension::TryGetValue(Record().ShelfData, 3, saved));
    EXPECT_EQ(saved->Position, glm::vec3(-3.f, 0.f, 2.f));
    EXPECT_EQ(saved->PartitionModels.size(), 4u);
    EXPECT_FALSE(ModelsExtension::ContainsKey(Record().ShelfData, 4));

    // A destroyed shelf hears no more of the others' carries.
    engine::GameObject::DestroyImmediate(&other.GetGameObject());
    // Picking up a shelf tells the other shelves, so one that stayed subscribed after its
    // destruction would be called here.
    carried.OnInteract();
    EXPECT_TRUE(StripShown(carried));
}

// One saved shelf: how many levels its record has, the ids stored for level 1, and what the slots
// of that level should hold after loading.
struct RestoreCase {
    const char* name;
    int savedLevels;
    std::vector<int> savedIds;
    std::vector<int> restored;
};

class ShelfRestoreTest : public ShelfTestWorld, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ShelfRestoreTest, ASavedShelfRefillsItsLevelsInSlotOrderWhenTheLevelCountsAgree) {
    const RestoreCase& c = GetParam();
    // The floor's top is at y = 0 (centre -0.1, height 0.2), so a shelf saved at y = 0.5 must come
    // down by half a unit.
    Block("Floor", {3.f, -0.1f, 4.f}, {10.f, 0.2f, 10.f}, GameLayers::Ground);
    NormalShelf& shelf = MakeShelf();
    const glm::vec3 cachedBefore = shelf.GetCustomerPosition()[0]->Coor();
    ShelfModel model(c.savedLevels);
    model.Position = {3.f, 0.5f, 4.f};
    model.Rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    // Only level 1 has goods in the record, so level 0 must stay empty in every case.
    model.PartitionModels[1].GoodsID = c.savedIds;
    shelf.Load(model);

    // Dropped onto the floor, turned to face +z.
    EXPECT_LT(glm::length(shelf.GetTransform().Position() - glm::vec3(3.f, 0.f, 4.f)), 1e-4f) << c.name;
    EXPECT_EQ(Ids(Level(shelf, 1)), c.restored) << c.name;
    EXPECT_EQ(Ids(Level(shelf, 0)), std::vector<int>(8, -1)) << c.name;
    const glm::vec3 cached = shelf.GetCustomerPosition()[0]->Coor();
    // The pose is applied in all cases, but the levels and the cached standing points follow only
    // when the counts agree. With 4 saved levels the point moves to z = 4 + 1.05; with 3 it keeps
    // the value from before the load.
    if (c.savedLevels == shelf.Count()) {
        EXPECT_LT(glm::length(cached - shelf.GetCustomerPosition()[0]->GetTransform().Position()), 1e-4f);
        EXPECT_NEAR(cached.z, 4.f + 1.05f, 1e-4f);
    } else {
        EXPECT_EQ(cached, cachedBefore) << c.name;
    }
}

// Ten ids on eight slots keep the first eight and drop the rest. A record of 3 levels restores no
// goods on a shelf of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfRestoreTest,
    ::testing::Values(
        RestoreCase{"in_slot_order", 4, {9, 7, 8}, {9, 7, 8, -1, -1, -1, -1, -1}},
        RestoreCase{"ten_ids_on_eight_slots", 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8}},
        RestoreCase{"level_count_changed", 3, {9, 7, 8}, std::vector<int>(8, -1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShelfTest, TheShelfRecordKeepsEachLevelsIdsInSlotOrderAcrossARestart) {
    NormalShelf& shelf = MakeShelf({0.f, 0.f, 0.f}, 2);
    Step();
    // Placing creates the record for id 2, which the calls to AddGoodsToShelf below then fill.
    shelf.OnPlace();
    // Stocking writes each item into the record as it goes onto the level.
    for (const auto& [level, id] : std::vector<std::pair<int, int>>{{0, 21}, {0, 19}, {2, 30}, {0, 23}}) {
        IGoods& goods = MakeGoods(id);
        goods.Move(*Level(shelf, level).GetAvailableSlot());
        Record().AddGoodsToShelf(shelf.JsonID(), level, id);
    }
    const std::vector<int> level0 = Ids(Level(shelf, 0));

    // A second record object, initialised from the preference store, sees only what was really
    // written there.
    ShelfSaveData reread;
    reread.Init();
    ShelfModel* saved = nullptr;
    ASSERT_TRUE(ModelsExtension::TryGetValue(reread.ShelfData, 2, saved));
    NormalShelf& restored = MakeShelf({8.f, 0.f, 0.f}, 2);
    restored.Load(*saved);
    EXPECT_EQ(Ids(Level(restored, 0)), level0);
    // Spelling the ids out keeps the comparison above from passing on two levels that are both
    // empty.
    EXPECT_EQ(Ids(Level(restored, 0)), (std::vector<int>{21, 19, 23, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Ids(Level(restored, 2))[0], 30);
    EXPECT_EQ(Ids(Level(restored, 1)), std::vector<int>(8, -1));
}

TEST_F(ShelfTest, ItemsOfTheSameProductShareOneMaterialAndTakeTheirLookFromTheirRow) {
    auto& can = dynamic_cast<Goods&>(MakeGoods(8));
    auto& other = dynamic_cast<Goods&>(MakeGoods(22));
    // Items 8 and 22 are different products, yet their bodies use the very same material. Their
    // textures sit in each renderer's property block; a texture set on the shared material would
    // change every item using it.
    EXPECT_EQ(can.bodyRenderer->SharedMaterial(), other.bodyRenderer->SharedMaterial());
    EXPECT_EQ(can.bodyRenderer->PropertyBlock().GetTexture(engine::shader_property::kMainTex),
              Row(8).BodyTexture);
    EXPECT_EQ(can.faceRenderer->PropertyBlock().GetTexture(engine::shader_property::kMainTex),
              Row(8).FaceTexture);
    EXPECT_EQ(other.bodyRenderer->PropertyBlock().GetTexture(engine::shader_property::kMainTex),
              Row(22).BodyTexture);
    // The hover outline stacks one material on each part and takes it off again.
    can.RenderOutline(true);
    EXPECT_EQ(can.bodyRenderer->SharedMaterials().size(), 2u);
    can.RenderOutline(false);
    // Switching the outline off a second time must leave the body material in place, so one
    // material remains.
    can.RenderOutline(false);
    EXPECT_EQ(can.bodyRenderer->SharedMaterials().size(), 1u);
}

}  // namespace
