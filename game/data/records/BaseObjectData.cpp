#include "game/data/records/BaseObjectData.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

void BaseObjectData<void>::Init() {
    const std::string text = engine::PlayerPrefs::GetString(prefString);
    if (!text.empty()) {
        std::string error;
        if (!ReadRecord(text, error)) {
            engine::Log::Warning("Save record " + prefString + " does not read (" + error +
                                 "); loaded with its defaults, its text goes to " + BackupKey(prefString) +
                                 " before the next save");
            unreadText_ = text;
            ResetData();
        }
    }
    CheckAppendData();
}

void BaseObjectData<void>::Save() {
    const std::string text = WriteRecord();
    if (unreadText_) {
        const std::string backupKey = BackupKey(prefString);
        engine::PlayerPrefs::SetString(backupKey, *unreadText_);
        // The store logs a failed write; the unread text must not be replaced until it is kept.
        if (engine::PlayerPrefs::GetString(backupKey) != *unreadText_) {
            engine::Log::Error("Save record " + prefString + " not saved: its unread text could not be kept");
            return;
        }
        engine::Log::Warning("Save record " + prefString + ": the text that did not read is kept under " +
                             backupKey);
        unreadText_.reset();
    }
    engine::PlayerPrefs::SetString(prefString, text);
}
