#pragma once

#include <cstddef>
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
    virtual ~BaseObjectData();

    // Loads the record from its key. Every record overrides it to set its key first and then calls
    // this. A missing key or an empty text changes nothing; the members the text has replace the
    // record's, the others keep their defaults. A text that does not read as a whole (not JSON, a
    // member of the wrong type, a number out of range, a key holding no text) changes nothing either:
    // the record keeps its defaults and the failure is logged. Such a text, and one that reads only in
    // part (an element of unknown type skipped, an enumeration number outside its values read as the
    // default), is kept aside by the next Save, before that save replaces it (PlayerPrefs::KeepAside).
    // Loading never writes.
    virtual void Init();
    virtual void ResetData() {}
    // Run after every load.
    virtual void CheckAppendData() {}

    // Writes the whole record under its key; false when the store did not take it. A record whose save
    // failed is written again, whole, with the next save of any record that succeeds.
    bool Save();

    const std::string& PrefString() const { return prefString; }

protected:
    BaseObjectData() = default;
    BaseObjectData(const BaseObjectData&) = delete;
    BaseObjectData& operator=(const BaseObjectData&) = delete;

    // Reads text into the record, all or nothing; on failure says why in error. On success leftOut
    // counts what of the text the read left out.
    virtual bool ReadRecord(std::string_view text, std::string& error, std::size_t& leftOut) = 0;
    virtual std::string WriteRecord() const = 0;

    std::string prefString;

private:
    bool Write();

    // The stored text as loaded, while the record would lose some of it by being saved.
    std::optional<std::string> textToKeep_;
};

// Its members are defined in BaseObjectDataJson.h and instantiated once per record, in the record's
// own source, so that a record's header stays free of the JSON library.
template <class T>
class BaseObjectData : public BaseObjectData<> {
protected:
    bool ReadRecord(std::string_view text, std::string& error, std::size_t& leftOut) override;
    std::string WriteRecord() const override;
};
