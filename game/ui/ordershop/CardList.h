#pragma once

// The cards of a shop page or cart, made from their template under the list's content as needed
// and reused: the first `count` are shown, the rest hidden.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

template <class Card>
class CardList {
public:
    // nullptr, with an error, when the template gives no such card.
    static Card* At(std::vector<engine::Ref<Card>>& cards, const engine::Prefab& cardTemplate,
                    engine::RectTransform* content, std::size_t index) {
        while (cards.size() <= index) {
            engine::GameObject* made = cardTemplate.Instantiate(content ? &content->GetTransform() : nullptr);
            Card* card = made ? made->GetComponent<Card>() : nullptr;
            if (!card) {
                engine::Log::Error("CardList: the card template makes no card");
                return nullptr;
            }
            cards.emplace_back(card);
        }
        cards[index]->GetGameObject().SetActive(true);
        return cards[index].Get();
    }

    static void HideFrom(std::vector<engine::Ref<Card>>& cards, std::size_t count) {
        for (std::size_t i = count; i < cards.size(); ++i) {
            if (cards[i]) {
                cards[i]->GetGameObject().SetActive(false);
            }
        }
    }
};
