// Ten seeded game days of a player who serves every customer, keeps the shelves stocked and buys what
// the upgrade shop offers, on the game's tables and save records; prints each day's cash, level,
// customers, income, profit and purchases. A check of the tables' pacing, not a speed benchmark.
//
// The store is reduced to its economy: the day brings the counter level's customers, each picks goods
// with the customer's own rolls from the shelves in their order, pays the bill at market prices and
// earns the payment's experience; goods are bought by the carton at their bought price as the order
// shop sells them, a shelf refilled once it is half empty. Walking, queueing and the payment screens
// only take time, which this run skips. `pacing_run [days]`.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Diamond.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/data/tables/CounterLicense.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Expand.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/License.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"

namespace {

constexpr int kDays = 10;
constexpr unsigned kSeed = 20261227;
// Shelves each room holds with its aisles clear, the main hall (with the starting shelf) first, then
// the rooms the expansions open in their order.
constexpr int kShelvesPerRoom[] = {7, 6, 6, 3};
// Cash the player keeps back for cartons when shopping for upgrades.
constexpr float kStockReserve = 40.f;

struct ShelfLevel {
    const ItemData* item = nullptr;
    int goods = 0;
};

struct StoreShelf {
    std::vector<ShelfLevel> levels;
    int Goods() const {
        int sum = 0;
        for (const ShelfLevel& level : levels) {
            sum += level.goods;
        }
        return sum;
    }
};

class PacingRun {
public:
    PacingRun(SaveDataService& saves, int days) : saves_(saves), random_(kSeed), days_(days) {}

    int Run() {
        const ShelfData* first = Database::Get<Shelf>()->GetRowByID(0);
        if (!first) {
            std::fprintf(stderr, "no Shelf row 0\n");
            return 1;
        }
        AddShelf(*first);
        std::printf("%-4s %9s %5s %5s %5s %9s %8s %8s  %s\n", "day", "cash", "level", "exp", "served",
                    "income", "profit", "cartons", "bought at the day's end");
        for (int day = 0; day < days_; ++day) {
            RunDay(day);
        }
        return 0;
    }

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    int Level() const { return saves_.PlayerSaveData->GetCurrentLevel(); }
    static float Margin(const ItemData& item) { return item.MarketPrice - item.UnitBoughtPrice; }

    // The owned goods a carton of which the order shop sells, best margin first.
    std::vector<const ItemData*> Assortment() const {
        std::vector<const ItemData*> items;
        for (const ItemData& row : Database::Get<Item>()->Collection) {
            if (row.Type == ItemType::Item && saves_.LicenseSaveData->IsLicenseOwn(row.LicenseID)) {
                items.push_back(&row);
            }
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const ItemData* a, const ItemData* b) { return Margin(*a) > Margin(*b); });
        return items;
    }

    void AddShelf(const ShelfData& row) {
        StoreShelf shelf;
        shelf.levels.resize(static_cast<std::size_t>(std::max(row.MaxItem / GameConst::GoodsInPack, 1)));
        shelves_.push_back(shelf);
        Restock(true);
    }

    // Each empty level gets a carton; the levels carry the assortment in turn across the shelves.
    void Restock(bool all) {
        const std::vector<const ItemData*> items = Assortment();
        std::size_t next = 0;
        for (StoreShelf& shelf : shelves_) {
            if (!all && shelf.Goods() * 2 > static_cast<int>(shelf.levels.size()) * GameConst::GoodsInPack) {
                next += shelf.levels.size();
                continue;
            }
            for (auto& level : shelf.levels) {
                const ItemData* item = items[next++ % items.size()];
                if (level.goods > 0) {
                    continue;
                }
                const float carton = item->UnitBoughtPrice * static_cast<float>(GameConst::GoodsInPack);
                if (Cash::Value() < carton) {
                    continue;
                }
                Cash::UpdateManual(Cash(-carton));
                saves_.StatisticalSaveData->AddTodayExpense(carton);
                stockSpent_ += carton;
                level = {item, GameConst::GoodsInPack};
            }
        }
    }

    // The customer's shelf visits and picks; returns the bill and adds its profit.
    float Shop(int day, float& profit) {
        const int limit = day == 0 ? 2 : GameConst::MaxGoodsCanTake;
        int cart = 0;
        float bill = 0.f;
        std::size_t cursor = 0;
        auto pick = [&](StoreShelf& shelf) {
            for (auto& level : shelf.levels) {
                if (level.goods > 0) {
                    --level.goods;
                    ++cart;
                    bill += level.item->MarketPrice;
                    profit += Margin(*level.item);
                    return;
                }
            }
        };
        auto visit = [&] {
            while (cursor < shelves_.size()) {
                StoreShelf& shelf = shelves_[cursor++];
                if (shelf.Goods() == 0) {
                    continue;
                }
                pick(shelf);
                while (cart < limit && Roll(100) > 50) {
                    pick(shelf);
                }
                return;
            }
        };
        visit();
        for (std::size_t i = 1; i < shelves_.size(); ++i) {
            if (Roll(1000) >= 501 && cart < limit) {
                visit();
            }
        }
        return cart > 0 ? bill : -1.f;
    }

    void RunDay(int day) {
        saves_.StatisticalSaveData->ResetTodayRevenueData(day);
        const int counter = saves_.LicenseSaveData->GetCounterLevel();
        const CounterLicenseData* row = Database::Get<CounterLicense>()->GetRowByID(counter);
        const int customers = row ? row->NPD : 0;
        int served = 0;
        float income = 0.f;
        float profit = 0.f;
        stockSpent_ = 0.f;
        for (int customer = 0; customer < customers; ++customer) {
            float customerProfit = 0.f;
            const float bill = Shop(day, customerProfit);
            if (bill >= 0.f) {
                Cash::UpdateManual(Cash(bill));
                saves_.StatisticalSaveData->AddServedCustomer(1);
                saves_.StatisticalSaveData->AddTodayIncome(bill);
                saves_.StatisticalSaveData->AddTodayProfit(customerProfit);
                saves_.PlayerSaveData->AddExp(GameConst::ExpPerPayment);
                ++served;
                income += bill;
                profit += customerProfit;
            }
            Restock(false);
        }
        lastProfit_ = profit;
        const std::string bought = BuyWhatItCan();
        std::printf("%-4d %9.2f %5d %5d %5d %9.2f %8.2f %8.2f  %s\n", day + 1,
                    static_cast<float>(Cash::Value()), Level(), saves_.PlayerSaveData->GetCurrentExp(),
                    served, income, profit, stockSpent_, bought.empty() ? "-" : bought.c_str());
    }

    bool Pay(int price, const std::string& name, std::string& bought) {
        if (static_cast<float>(price) + kStockReserve > Cash::Value()) {
            return false;
        }
        Cash::UpdateManual(Cash(static_cast<float>(-price)));
        saves_.StatisticalSaveData->AddTodayExpense(static_cast<float>(price));
        bought += (bought.empty() ? "" : ", ") + name + " (" + std::to_string(price) + ")";
        return true;
    }

    // One purchase in the player's order: more customers first (saving for the next counter when a
    // day's profit reaches it), then new goods, then shelves while the open rooms have space, then room
    // for more shelves; false when none is affordable.
    bool BuyOne(std::string& bought) {
        LicenseSaveData& licenses = *saves_.LicenseSaveData;
        const int level = Level();
        for (const CounterLicenseData& row : Database::Get<CounterLicense>()->Collection) {
            if (row.ID == 0 || licenses.IsCounterLicenseOwn(row.ID)) {
                continue;
            }
            if (licenses.IsCounterLicenseOwn(row.ID - 1) && level >= row.RequireLevel) {
                if (Pay(row.Price, row.Name, bought)) {
                    licenses.SaveCounterLicense(row.ID);
                    return true;
                }
                // Within a day's profit the next counter's customers are worth more than the rest.
                if (static_cast<float>(row.Price) + kStockReserve <= Cash::Value() + lastProfit_) {
                    return false;
                }
            }
            break;
        }
        for (const LicenseData& row : Database::Get<License>()->Collection) {
            if (licenses.IsLicenseOwn(row.ID) || level < row.RequireLevel) {
                continue;
            }
            if (row.Type == 1) {
                if (Diamond::Value().value >= row.Price) {
                    Diamond::UpdateManual(Diamond(-row.Price));
                    licenses.SaveLicense(row.ID);
                    bought +=
                        (bought.empty() ? "" : ", ") + row.Name + " (" + std::to_string(row.Price) + " gems)";
                    return true;
                }
                continue;
            }
            if (Pay(row.Price, row.Name, bought)) {
                licenses.SaveLicense(row.ID);
                return true;
            }
        }
        int room = 0;
        for (int open = 0; open <= std::min(licenses.GetExpandLevel(), 3); ++open) {
            room += kShelvesPerRoom[open];
        }
        if (static_cast<int>(shelves_.size()) < room) {
            const ShelfData* best = nullptr;
            for (const ShelfData& row : Database::Get<Shelf>()->Collection) {
                // The roomiest shelf the cash stretches to.
                if (row.Type == "Shelf" && level >= row.RequireLevel &&
                    row.BoughtPrice + kStockReserve <= Cash::Value() &&
                    (!best || row.MaxItem > best->MaxItem)) {
                    best = &row;
                }
            }
            if (best && Pay(static_cast<int>(best->BoughtPrice), best->Name, bought)) {
                AddShelf(*best);
                return true;
            }
        }
        if (static_cast<int>(shelves_.size()) >= room) {
            for (const ExpandData& row : Database::Get<Expand>()->Collection) {
                if (row.ID == 0 || licenses.IsExpandLicenseOwn(row.ID)) {
                    continue;
                }
                if (level >= row.RequireLevel && Pay(row.Price, row.Name, bought)) {
                    licenses.SaveExpandLicense(row.ID);
                    return true;
                }
                break;
            }
        }
        return false;
    }

    std::string BuyWhatItCan() {
        std::string bought;
        while (BuyOne(bought)) {
        }
        Restock(true);
        return bought;
    }

    SaveDataService& saves_;
    std::mt19937 random_;
    int days_ = kDays;
    std::vector<StoreShelf> shelves_;
    float stockSpent_ = 0.f;
    float lastProfit_ = 0.f;
};

}  // namespace

// The one argument, when given, is the number of days (ten by default).
int main(int argc, char** argv) {
    const int days = argc > 1 ? std::atoi(argv[1]) : kDays;
    if (days <= 0) {
        std::fprintf(stderr, "usage: pacing_run [days > 0]\n");
        return 2;
    }
    const engine::ScopedPreferenceStore preferences;
    framework::StaticSlots::ResetAll();
    int result = 1;
    {
        engine::Engine engine;
        engine.Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        SaveDataService* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
        if (!saves || !saves->PlayerSaveData || !Database::Get<Item>()) {
            std::fprintf(stderr, "the game's services did not start\n");
        } else {
            result = PacingRun(*saves, days).Run();
        }
    }
    framework::StaticSlots::ResetAll();
    return result;
}
