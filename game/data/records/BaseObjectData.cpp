#include "game/data/records/BaseObjectData.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Records whose last save the store did not take, so the file holds less than they do.
std::vector<BaseObjectData<>*>& Behind() {
    static std::vector<BaseObjectData<>*> records;
    return records;
}

}  // namespace

BaseObjectData<void>::~BaseObjectData() {
    std::erase(Behind(), this);
}

void BaseObjectData<void>::Init() {
    const std::string text = engine::PlayerPrefs::GetString(prefString);
    if (text.empty()) {
        CheckAppendData();
        return;
    }
    std::string error;
    std::size_t leftOut = 0;
    bool read = false;
    try {
        read = ReadRecord(text, error, leftOut);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!read) {
        engine::Log::Warning("Save record " + prefString + " does not read (" + error +
                             "); loaded with its defaults, its text is kept aside before the next save");
        textToKeep_ = text;
        ResetData();
    } else if (leftOut > 0) {
        engine::Log::Warning("Save record " + prefString + " read only in part (" + std::to_string(leftOut) +
                             " left out); its text is kept aside before the next save");
        textToKeep_ = text;
    }
    CheckAppendData();
}

bool BaseObjectData<void>::Save() {
    const bool saved = Write();
    auto& behind = Behind();
    std::erase(behind, this);
    if (!saved) {
        behind.push_back(this);
        return false;
    }
    // The store works again: the records it refused before go along, whole.
    for (auto pending = behind; BaseObjectData<> * record : pending) {
        if (std::find(behind.begin(), behind.end(), record) != behind.end() && record->Write()) {
            std::erase(behind, record);
        }
    }
    return true;
}

bool BaseObjectData<void>::Write() {
    const std::string text = WriteRecord();
    if (textToKeep_) {
        if (!engine::PlayerPrefs::KeepAside(prefString, *textToKeep_)) {
            engine::Log::Error("Save record " + prefString +
                               " not saved: its earlier text could not be kept");
            return false;
        }
        engine::Log::Warning("Save record " + prefString + ": its earlier text is kept under " + prefString +
                             ".corrupt");
        textToKeep_.reset();
    }
    return engine::PlayerPrefs::SetString(prefString, text);
}
