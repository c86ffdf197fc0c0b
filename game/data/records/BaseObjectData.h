#pragma once

#include <optional>
#include <string>
#include <string_view>

// The base of a save record: one object written whole, as one JSON text, under one preference key,
// and read back once at start-up. BaseObjectData<> holds the store side; BaseObjectData<T> (T the
// record class itself) turns the record's kJsonMembers into that text and back.
template <class T = void>
class BaseObjectData;

template <>
class BaseObjectData<void> {
public:
    virtual ~BaseObjectData() = default;

    // Loads the record from its key. Every record overrides it to set its key first and then calls
    // this. A missing key or an empty text changes nothing; the members the text has replace the
    // record's, the others keep their defaults. A text that does not read as a whole (not JSON, or a
    // member of the wrong type) changes nothing either: the record keeps its defaults, the failure is
    // logged, and the text is kept aside under the key + ".corrupt" by the next Save, before that save
    // replaces it. Loading never writes.
    virtual void Init();
    virtual void ResetData() {}
    // Run after every load.
    virtual void CheckAppendData() {}

    // Writes the whole record under its key.
    void Save();

    const std::string& PrefString() const { return prefString; }

protected:
    BaseObjectData() = default;
    BaseObjectData(const BaseObjectData&) = delete;
    BaseObjectData& operator=(const BaseObjectData&) = delete;

    // Reads text into the record, all or nothing; on failure says why in error.
    virtual bool ReadRecord(std::string_view text, std::string& error) = 0;
    virtual std::string WriteRecord() const = 0;

    std::string prefString;

private:
    static std::string BackupKey(std::string_view key) { return std::string(key) + ".corrupt"; }

    std::optional<std::string> unreadText_;
};

// Its members are defined in BaseObjectDataJson.h and instantiated once per record, in the record's
// own source, so that a record's header stays free of the JSON library.
template <class T>
class BaseObjectData : public BaseObjectData<> {
protected:
    bool ReadRecord(std::string_view text, std::string& error) override;
    std::string WriteRecord() const override;
};
