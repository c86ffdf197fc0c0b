#include "game/framework/services/GlobalServices.h"

#include <algorithm>
#include <stdexcept>

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryCodec.h"
#include "game/framework/serialization/EntryTypes.h"

namespace Vantor::Dravo::Runtime {

namespace {

using Sarnel::Serialization::EntryTypes;

// A holder with an unknown class would only read as none; in the service list that is an error.
void RequireKnownServiceTypes(const engine::Json& list) {
    const auto stored = list.find("m_implementation");
    if (stored == list.end() || !stored->is_array()) {
        return;
    }
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const engine::Json& holder = (*stored)[i];
        if (!holder.is_object() || !holder.contains("systemObject")) {
            continue;
        }
        const engine::Json& service = holder["systemObject"];
        const auto name = service.is_object() ? service.find("$type") : service.end();
        if (name != service.end() && name->is_string() &&
            !EntryTypes<IService<>>::Json().Factories().Contains(name->get<std::string>())) {
            throw engine::JsonReadError(
                "m_implementation[" + std::to_string(i) + "].systemObject.$type",
                "'" + name->get<std::string>() + "' is not a registered service type");
        }
    }
}

}  // namespace

std::shared_ptr<GlobalServices> GlobalServices::Read(std::string_view text) {
    const auto json = engine::ParseJson(text);
    if (!json) {
        throw engine::JsonReadError({}, "the text is not JSON");
    }
    RequireKnownServiceTypes(*json);
    auto list = std::make_shared<GlobalServices>();
    engine::JsonCodec<GlobalServices>::Read(*json, *list);
    list->OnAfterDeserialize();
    return list;
}

std::string GlobalServices::Write(int indent) {
    OnBeforeSerialize();
    return engine::WriteJson(*this, indent);
}

void GlobalServices::OnBeforeSerialize() {
    Sarnel::Serialization::Entry<>::Serialize(m_implementation, implementation);
}

void GlobalServices::OnAfterDeserialize() {
    Sarnel::Serialization::Entry<>::Deserialize(m_implementation, implementation);
}

int GlobalServices::IndexOf(const Item& item) const {
    const auto found = std::find(implementation.begin(), implementation.end(), item);
    return found == implementation.end() ? -1 : static_cast<int>(found - implementation.begin());
}

void GlobalServices::Insert(std::size_t index, Item item) {
    if (index > implementation.size()) {
        throw std::out_of_range("GlobalServices::Insert: index out of range");
    }
    implementation.insert(implementation.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void GlobalServices::RemoveAt(std::size_t index) {
    if (index >= implementation.size()) {
        throw std::out_of_range("GlobalServices::RemoveAt: index out of range");
    }
    implementation.erase(implementation.begin() + static_cast<std::ptrdiff_t>(index));
}

void GlobalServices::CopyTo(std::vector<Item>& array, std::size_t arrayIndex) const {
    if (arrayIndex > array.size() || array.size() - arrayIndex < implementation.size()) {
        throw std::out_of_range("GlobalServices::CopyTo: the array is too short");
    }
    std::copy(implementation.begin(), implementation.end(),
              array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
}

bool GlobalServices::Remove(const Item& item) {
    const int index = IndexOf(item);
    if (index < 0) {
        return false;
    }
    implementation.erase(implementation.begin() + index);
    return true;
}

}  // namespace Vantor::Dravo::Runtime
