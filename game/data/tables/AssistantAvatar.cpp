#include "game/data/tables/AssistantAvatar.h"

const std::string* AssistantAvatar::GetSpriteByID(int id) const {
    const AssistantInfo* row = GetRowByID(id);
    return row ? &row->VisualPath : nullptr;
}

std::string AssistantAvatar::GetNameByID(int id) const {
    const AssistantInfo* row = GetRowByID(id);
    return row ? row->Name : std::string();
}
