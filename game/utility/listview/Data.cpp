#include "game/utility/listview/Data.h"

#include <typeindex>

#include "engine/core/TypeName.h"

std::string Data::TypeData() const {
    return engine::ShortTypeName(engine::FullTypeName(std::type_index(typeid(*this))));
}
