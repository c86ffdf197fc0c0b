#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <gtest/gtest.h>

#include "game/framework/adapters/Adapter.h"
#include "game/framework/adapters/IAdapterInitialize.h"
#include "support/TestWorld.h"

namespace {

using Vantor::Quellan::Runtime::Adapter;
using Vantor::Quellan::Runtime::AdapterAttribute;
using Vantor::Quellan::Runtime::IAdapter;
using Vantor::Quellan::Runtime::IAdapterInitialize;

// A text handle and a currency-like model, named as the keys name them.
struct Label {
    static constexpr std::string_view kFullTypeName = "Test.Interface.Label";
    std::string text;
};
struct Coins {
    static constexpr std::string_view kFullTypeName = "Coins";
    int amount = 0;
};

int initializations = 0;

class CoinsOnLabel : public IAdapter<Label, Coins>, public IAdapterInitialize {
public:
    using IAdapter<Label, Coins>::Bind;
    void Bind(Label* handle, const Coins& model) override {
        handle->text = std::to_string(model.amount) + " coins";
    }
    void OnInitialize() override { ++initializations; }
};

// The same pair under a flag: a short form.
class ShortCoinsOnLabel : public IAdapter<Label, Coins> {
public:
    static constexpr AdapterAttribute<Label, Coins> kAdapterAttribute{"Short"};
    using IAdapter<Label, Coins>::Bind;
    void Bind(Label* handle, const Coins& model) override {
        handle->text = std::to_string(model.amount) + "c";
    }
};

// A handle that needs no model.
class ClearLabel : public IAdapter<Label> {
public:
    using IAdapter<Label>::Bind;
    void Bind(Label* handle) override { handle->text = "cleared"; }
};

class AdapterTest : public testing_support::TestWorld {
protected:
    AdapterTest() {
        Adapter::Clean();
        initializations = 0;
    }
    ~AdapterTest() override { Adapter::Clean(); }

    engine::AssetCatalog& Catalog() { return GetEngine().Assets(); }

    static std::string MissingMessage(const std::string& key) {
        try {
            Adapter::Get(key);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

const std::string kCoinsKey = "Adapter_Test.Interface.Label_Coins";

}  // namespace

TEST_F(AdapterTest, KeysJoinTheFullTypeNamesAndTheFlag) {
    const auto label = Adapter::Type::Of<Label>();
    const auto coins = Adapter::Type::Of<Coins>();
    EXPECT_EQ(Adapter::Path(label, coins), kCoinsKey);
    EXPECT_EQ(Adapter::Path(label, coins, "Short"), kCoinsKey + "_Short");
    EXPECT_EQ(Adapter::Path(label, coins, ""), kCoinsKey + "_");
    EXPECT_EQ(Adapter::Path(label, Adapter::Type::Object()), "Adapter_Test.Interface.Label_std.any");
}

TEST_F(AdapterTest, TheFirstLookupLoadsAndInitializesLaterOnesReadTheCache) {
    Adapter::Register<CoinsOnLabel>(Catalog());
    Label label;
    Adapter::Bind(&label, Coins{5});
    EXPECT_EQ(label.text, "5 coins");

    const auto first = Adapter::Get(kCoinsKey);
    // The catalog is not asked again: the adapter stays even once the catalog has none.
    Catalog().RegisterAsset<IAdapter<>>(kCoinsKey, nullptr);
    EXPECT_EQ(Adapter::Get(Adapter::Type::Of<Label>(), Adapter::Type::Of<Coins>()), first);
    EXPECT_EQ((Adapter::Get<Label, Coins>()), first);
    // An empty flag means no flag.
    EXPECT_EQ(Adapter::Get(Adapter::Type::Of<Label>(), Adapter::Type::Of<Coins>(), ""), first);
    EXPECT_EQ(initializations, 1);

    Adapter::Clean();
    EXPECT_EQ(MissingMessage(kCoinsKey), "Missing Adapter at " + kCoinsKey);
}

TEST_F(AdapterTest, AMissingAdapterFailsEveryTimeItIsAskedFor) {
    EXPECT_EQ(MissingMessage(kCoinsKey), "Missing Adapter at " + kCoinsKey);
    Label label;
    EXPECT_THROW(Adapter::Bind(&label, Coins{1}), std::runtime_error);
    EXPECT_EQ(MissingMessage(kCoinsKey), "Missing Adapter at " + kCoinsKey);

    // Nothing was cached: once it is there, it is found.
    Adapter::Register<CoinsOnLabel>(Catalog());
    Adapter::Bind(&label, Coins{2});
    EXPECT_EQ(label.text, "2 coins");
}

TEST_F(AdapterTest, FlagsPickTheFlaggedAdapter) {
    Adapter::Register<CoinsOnLabel>(Catalog());
    Adapter::Register<ShortCoinsOnLabel>(Catalog());
    Label label;
    Adapter::Bind(&label, Coins{7}, "Short");
    EXPECT_EQ(label.text, "7c");
    Adapter::AnonymousBind(&label, Coins{8});
    EXPECT_EQ(label.text, "8 coins");
    // With a model, an empty flag is still appended.
    try {
        Adapter::AnonymousBind(&label, Coins{9}, "");
        ADD_FAILURE() << "bound under the key without a flag";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Missing Adapter at " + kCoinsKey + "_");
    }
}

TEST_F(AdapterTest, WrongTypesAreConversionErrors) {
    Adapter::Register<CoinsOnLabel>(Catalog());
    const auto adapter = Adapter::Get(kCoinsKey);
    Label label;
    EXPECT_THROW(adapter->Bind(std::any(&label), std::any(5)), std::bad_any_cast);
    EXPECT_THROW(adapter->Bind(std::any(std::string("label")), std::any(Coins{})), std::bad_any_cast);
    EXPECT_THROW(adapter->Bind(std::any(&label), std::any()), std::invalid_argument);
    // A lookup for another kind of adapter under an existing key.
    Catalog().RegisterAsset<IAdapter<>>("Adapter_Test.Interface.Label_std.any",
                                        std::make_shared<CoinsOnLabel>());
    EXPECT_THROW(Adapter::Get<Label>(), std::bad_cast);
}

TEST_F(AdapterTest, AHandleOnlyAdapterIgnoresAnyModel) {
    Adapter::Register<ClearLabel>(Catalog());
    Label label{"full"};
    Adapter::Bind(&label);
    EXPECT_EQ(label.text, "cleared");

    label.text = "full";
    Adapter::Get<Label>()->Bind(std::any(&label), std::any(Coins{3}));
    EXPECT_EQ(label.text, "cleared");
}
