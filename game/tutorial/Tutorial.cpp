#include "game/tutorial/Tutorial.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

constexpr const char* kMember = "tutorialIndexes";

}  // namespace

Tutorial& Tutorial::operator+(TutorialIndex index) {
    if (!IsContains(index)) {
        tutorialIndexes.push_back(static_cast<int>(index));
    }
    return *this;
}

bool Tutorial::IsContains(int index) const {
    return std::find(tutorialIndexes.begin(), tutorialIndexes.end(), index) != tutorialIndexes.end();
}

std::string Tutorial::ToText() const {
    return nlohmann::json{{kMember, tutorialIndexes}}.dump();
}

Tutorial Tutorial::FromText(std::string_view text) {
    Tutorial result;
    if (text.empty()) {
        return result;
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("TutorialData is not a JSON object, read as no tutorial: " + std::string(text));
        return result;
    }
    const auto member = json.find(kMember);
    if (member == json.end() || member->is_null()) {
        return result;
    }
    if (!member->is_array()) {
        engine::Log::Error("TutorialData's tutorialIndexes is not an array, read as no tutorial");
        return result;
    }
    for (const nlohmann::json& element : *member) {
        if (!element.is_number_integer()) {
            engine::Log::Error("TutorialData holds a tutorial index that is not an int, skipped: " +
                               element.dump());
            continue;
        }
        result.tutorialIndexes.push_back(element.get<int>());
    }
    return result;
}
