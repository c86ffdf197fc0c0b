#pragma once

// The store's shelf: its levels hold Goods.

#include <typeindex>

#include "game/world/goods/Goods.h"
#include "game/world/shelf/AShelf.h"

class NormalShelf final : public AShelf<Goods> {
public:
    std::type_index GoodsType() const override { return typeid(Goods); }
};

extern template class AShelf<Goods>;
