#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/GameTestWorld.h"
#include "game/utility/assets/CatalogAssetLoader.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"

namespace {

struct Sprite {
    std::string name;
};
struct Material {
    std::string name;
};

// Assets registered in the catalogue by address; loads through the loader as its callers make them.
class CatalogAssetsStaticLoaderTest : public testing_support::GameTestWorld {
protected:
    template <class T>
    std::shared_ptr<T> Register(const std::string& path, const std::string& name) {
        auto asset = std::make_shared<T>(T{name});
        GetEngine().Assets().RegisterAsset(path, asset);
        return asset;
    }

    // Runs an awaited load to its end.
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 10));
        return task.Result();
    }
};

TEST_F(CatalogAssetsStaticLoaderTest, OnlyAwaitedLoadsAreCachedAndTheCacheAnswersFirst) {
    auto coin = Register<Sprite>("Sprites/Coin", "coin");
    EXPECT_EQ(CatalogAssetsStaticLoader::LoadAsset<Sprite>("Sprites/Coin"), coin);
    EXPECT_EQ(CatalogAssetsStaticLoader::LoadAsset<Sprite>("Sprites/Coin"), coin);
    EXPECT_FALSE(CatalogAssetsStaticLoader::IsCached("Sprites/Coin"));

    EXPECT_EQ(Await(CatalogAssetsStaticLoader::LoadAssetAsync<Sprite>("Sprites/Coin")), coin);
    EXPECT_TRUE(CatalogAssetsStaticLoader::IsCached("Sprites/Coin"));

    // The address now answers from the cache, whatever the catalogue holds there.
    Register<Sprite>("Sprites/Coin", "new coin");
    EXPECT_EQ(CatalogAssetsStaticLoader::LoadAsset<Sprite>("Sprites/Coin"), coin);
    engine::Task<std::shared_ptr<Sprite>> cached =
        CatalogAssetsStaticLoader::LoadAssetAsync<Sprite>("Sprites/Coin");
    ASSERT_TRUE(cached.IsCompleted());  // nothing to wait for
    EXPECT_EQ(cached.Result(), coin);
    // Asked as another class, the cached address answers none and nothing is loaded.
    GetEngine().Assets().RegisterAsset("Sprites/Coin", std::make_shared<Material>(Material{"metal"}));
    EXPECT_EQ(CatalogAssetsStaticLoader::LoadAsset<Material>("Sprites/Coin"), nullptr);
    EXPECT_EQ(Await(CatalogAssetsStaticLoader::LoadAssetAsync<Material>("Sprites/Coin")), nullptr);
    EXPECT_TRUE(Logs().Entries().empty());

    // Cleared, the address is loaded again from the catalogue.
    CatalogAssetsStaticLoader::ClearCache();
    EXPECT_EQ(Await(CatalogAssetsStaticLoader::LoadAssetAsync<Material>("Sprites/Coin"))->name, "metal");
}

TEST_F(CatalogAssetsStaticLoaderTest, AFailedAwaitedLoadIsLoggedAnswersNoneAndIsTriedAgain) {
    EXPECT_EQ(Await(CatalogAssetsStaticLoader::LoadAssetAsync<Sprite>("Sprites/Gem")), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to load asset at path: Sprites/Gem"));
    EXPECT_FALSE(CatalogAssetsStaticLoader::IsCached("Sprites/Gem"));
    EXPECT_EQ(CatalogAssetsStaticLoader::LoadAsset<Sprite>("Sprites/Gem"), nullptr);

    auto gem = Register<Sprite>("Sprites/Gem", "gem");
    EXPECT_EQ(Await(CatalogAssetsStaticLoader::LoadAssetAsync<Sprite>("Sprites/Gem")), gem);
}

TEST_F(CatalogAssetsStaticLoaderTest, AFailedLoadOnTheSpotIsAnOrdinaryLogLine) {
    Register<Material>("Materials/Steel", "steel");
    for (const char* path : {"Sprites/Gem", "Materials/Steel"}) {
        SCOPED_TRACE(path);
        Logs().Clear();
        EXPECT_EQ(CatalogAssetsStaticLoader::LoadAsset<Sprite>(path), nullptr);
        EXPECT_TRUE(
            Logs().Contains(engine::LogLevel::Info, std::string("Failed to load asset at path: ") + path));
        for (const engine::LogEntry& entry : Logs().Entries()) {
            EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
        }
    }
}

TEST_F(CatalogAssetsStaticLoaderTest, ReleasingAnAssetForgetsOnlyTheFirstAddressHoldingIt) {
    auto coin = Register<Sprite>("Sprites/Coin", "coin");
    GetEngine().Assets().RegisterAsset("Sprites/Gold", coin);
    Await(CatalogAssetsStaticLoader::LoadAssetAsync<Sprite>("Sprites/Gold"));
    Await(CatalogAssetsStaticLoader::LoadAssetAsync<Sprite>("Sprites/Coin"));
    EXPECT_EQ(CatalogAssetsStaticLoader::GetCacheKey(coin.get()), "Sprites/Gold");  // cached first

    CatalogAssetsStaticLoader::ReleaseAsset(coin);
    EXPECT_FALSE(CatalogAssetsStaticLoader::IsCached("Sprites/Gold"));
    EXPECT_TRUE(CatalogAssetsStaticLoader::IsCached("Sprites/Coin"));
    CatalogAssetsStaticLoader::ReleaseAsset(std::shared_ptr<Sprite>());
    CatalogAssetsStaticLoader::ReleaseInstance(nullptr);
    EXPECT_EQ(CatalogAssetsStaticLoader::GetCacheKey(coin.get()), "Sprites/Coin");
}

TEST_F(CatalogAssetsStaticLoaderTest, TemplatesLoadAndInstantiateUnderTheirParentThroughTheInterface) {
    GetEngine().Assets().RegisterPrefab("Shelves/Shelf", [](engine::Transform* parent) {
        engine::GameObject* shelf = engine::GameObject::Create("Shelf", parent);
        shelf->GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
        return shelf;
    });
    CatalogAssetLoader loader;
    IAssetsLoader& assets = loader;
    auto shelf = assets.LoadAsset<engine::Prefab>("Shelves/Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->Key(), "Shelves/Shelf");
    EXPECT_EQ(Await(assets.LoadAssetAsync<engine::Prefab>("Shelves/Shelf"))->Key(), "Shelves/Shelf");
    EXPECT_TRUE(CatalogAssetsStaticLoader::IsCached("Shelves/Shelf"));

    engine::GameObject* store = engine::GameObject::Create("Store");
    store->GetTransform().SetPosition({10.f, 0.f, 0.f});
    engine::Ref<engine::GameObject> made =
        Await(assets.InstantiateAsync("Shelves/Shelf", &store->GetTransform()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetTransform().Parent(), &store->GetTransform());
    EXPECT_EQ(made->GetTransform().Position(), glm::vec3(11.f, 0.f, 0.f));

    assets.ReleaseInstance(made.Get());
    Step();
    EXPECT_FALSE(made);

    EXPECT_FALSE(Await(assets.InstantiateAsync("Shelves/Missing", nullptr)));
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "Failed to instantiate asset at path: Shelves/Missing"));
}

}  // namespace
