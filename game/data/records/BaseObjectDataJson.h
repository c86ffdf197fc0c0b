#pragma once

// The JSON side of BaseObjectData<T>. Include it only in a record's own source, followed by
// `template class BaseObjectData<TheRecord>;`.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/serial/Json.h"
#include "game/data/records/BaseObjectData.h"

namespace records_detail {

template <class Record, class Value>
void DropEmptyElements(Record&, const engine::JsonMember<Record, Value>&) {}

// A null element of a list of several model kinds stands for nothing; the lists' users never see one.
template <class Record, class Base>
void DropEmptyElements(Record& record, const engine::JsonPolymorphicMember<Record, Base>& member) {
    std::erase(record.*member.pointer, nullptr);
}

}  // namespace records_detail

template <class T>
bool BaseObjectData<T>::ReadRecord(std::string_view text, std::string& error, std::size_t& leftOut) {
    T& record = static_cast<T&>(*this);
    if (!engine::TryReadInto(text, record, &error, &leftOut)) {
        return false;
    }
    std::apply([&](const auto&... member) { (records_detail::DropEmptyElements(record, member), ...); },
               T::kJsonMembers);
    return true;
}

template <class T>
std::string BaseObjectData<T>::WriteRecord() const {
    // Written as text straight from the members: the same text as the record's dumped tree, without
    // building that tree on every save.
    return engine::WriteJsonText(static_cast<const T&>(*this));
}
