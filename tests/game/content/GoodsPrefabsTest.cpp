#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTestWorld.h"
#include "game/content/GoodsPrefabs.h"

namespace {

class GoodsPrefabsTest : public testing_support::GameTestWorld {};

// A full store holds hundreds of goods: each kind's parts are made once and drawn by all of them.
TEST_F(GoodsPrefabsTest, GoodsOfAKindDrawTheSameMeshes) {
    GoodsPrefabs::Register(GetEngine().Assets());
    for (const std::string_view key : GoodsPrefabs::Keys()) {
        SCOPED_TRACE(std::string(key));
        engine::GameObject* first = GetEngine().Assets().Instantiate(std::string(key));
        engine::GameObject* second = GetEngine().Assets().Instantiate(std::string(key));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const std::vector<engine::MeshRenderer*> a = first->GetComponentsInChildren<engine::MeshRenderer>();
        const std::vector<engine::MeshRenderer*> b = second->GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_NE(a[i]->GetMesh(), nullptr);
            EXPECT_EQ(a[i]->GetMesh().get(), b[i]->GetMesh().get());
        }
    }
}

}  // namespace
