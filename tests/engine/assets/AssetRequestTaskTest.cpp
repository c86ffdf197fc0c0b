#include <memory>

#include "engine/assets/AssetRequestTask.h"
#include "engine/runtime/Engine.h"
#include "support/TestWorld.h"

namespace {
using AssetRequestTaskTest = testing_support::TestWorld;
}  // namespace

TEST_F(AssetRequestTaskTest, AwaitedAssetRequestReportsSuccess) {
    GetEngine().Assets().RegisterAsset<int>("answer", std::make_shared<int>(42));
    auto request = GetEngine().Assets().LoadAsync<int>("answer");
    auto missing = GetEngine().Assets().LoadAsync<int>("missing");
    auto found = engine::AwaitRequest(request);
    auto notFound = engine::AwaitRequest(missing);
    EXPECT_FALSE(found.IsCompleted());
    Step(3);
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_TRUE(found.Result());
    EXPECT_EQ(*request->Result(), 42);
    EXPECT_FALSE(notFound.Result());
}
