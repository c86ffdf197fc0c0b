#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "game/GameTestWorld.h"

namespace testing_support {

// A memory store that counts the writes to each key and can be told to refuse one key.
class CountingStore final : public engine::PreferenceStore {
public:
    std::optional<engine::PreferenceValue> Get(std::string_view key) const override {
        reads_.emplace_back(key);
        return inner_.Get(key);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    bool Set(std::string_view key, engine::PreferenceValue value) override {
        ++writes_[std::string(key)];
        return key != refusedKey_ && inner_.Set(key, std::move(value));
    }
    bool DeleteKey(std::string_view key) override {
        ++writes_[std::string(key)];
        return inner_.DeleteKey(key);
    }
    bool DeleteAll() override {
        ++writes_["*"];
        return inner_.DeleteAll();
    }

    int Writes() const {
        int total = 0;
        for (const auto& [key, count] : writes_) {
            total += count;
        }
        return total;
    }
    int WritesOf(const std::string& key) const {
        const auto found = writes_.find(key);
        return found == writes_.end() ? 0 : found->second;
    }
    // Every key read, in order.
    const std::vector<std::string>& Reads() const { return reads_; }
    void ResetCounts() {
        writes_.clear();
        reads_.clear();
    }
    void Refuse(std::string key) { refusedKey_ = std::move(key); }

private:
    engine::MemoryPreferenceStore inner_;
    std::map<std::string, int> writes_;
    mutable std::vector<std::string> reads_;
    std::string refusedKey_;
};

// A game test world whose preferences count their writes.
class RecordTestWorld : public GameTestWorld {
protected:
    CountingStore& Store() { return *store_; }

    static std::string Stored(const std::string& key) {
        return engine::PlayerPrefs::GetString(key, "<absent>");
    }

    // A record as the next start would see it: created and loaded from the store.
    template <class Record>
    static std::unique_ptr<Record> Reload() {
        auto record = std::make_unique<Record>();
        record->Init();
        return record;
    }

private:
    std::shared_ptr<CountingStore> store_ = std::make_shared<CountingStore>();
    engine::ScopedPreferenceStore scope_{store_};
};

}  // namespace testing_support
