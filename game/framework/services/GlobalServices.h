#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/framework/serialization/Element.h"
#include "game/framework/serialization/Entry.h"
#include "game/framework/services/ClassAttribute.h"
#include "game/framework/services/IService.h"
#include "game/framework/services/PathAttribute.h"

namespace Vantor::Dravo::Runtime {

// The ordered list of services registered for the whole run, a data asset. Its stored form is the
// shadow m_implementation of holders; each names its service's class, looked up in the closed
// registry Sarnel::Serialization::EntryTypes<IService<>>, and carries that service's settings.
class GlobalServices {
public:
    using Item = Sarnel::Serialization::Element<IService<>>;

    // Reads a stored list and fills the live one. Throws engine::JsonReadError naming the problem,
    // also for a class name that is not a registered service type.
    static std::shared_ptr<GlobalServices> Read(std::string_view text);
    // The stored form of the live list.
    std::string Write(int indent = -1);

    // The engine's serialization hooks.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<Item>& Implementation() { return implementation; }
    const std::vector<Item>& Implementation() const { return implementation; }

    // The list interface, forwarded to the live list.
    Item& operator[](std::size_t index) { return implementation.at(index); }
    const Item& operator[](std::size_t index) const { return implementation.at(index); }
    int IndexOf(const Item& item) const;
    void Insert(std::size_t index, Item item);
    void RemoveAt(std::size_t index);
    std::size_t Count() const { return implementation.size(); }
    bool IsReadOnly() const { return false; }
    void Add(Item item) { implementation.push_back(std::move(item)); }
    void Clear() { implementation.clear(); }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<Item>& array, std::size_t arrayIndex) const;
    bool Remove(const Item& item);
    auto begin() { return implementation.begin(); }
    auto end() { return implementation.end(); }
    auto begin() const { return implementation.begin(); }
    auto end() const { return implementation.end(); }

private:
    std::vector<Item> implementation;
    std::vector<std::unique_ptr<Sarnel::Serialization::Entry<IService<>>>> m_implementation;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"m_implementation", &GlobalServices::m_implementation}};
};

template <>
struct ClassAttribute<PathAttribute, GlobalServices> {
    static inline const PathAttribute value{"Assets/Plugins/Redave/%{platform}GlobalServices.asset"};
};

}  // namespace Vantor::Dravo::Runtime
