#pragma once

// A scene object restored from a save record: it carries its record's id and rebuilds itself from
// the record's model.

class IModel;

class ISavableObject {
public:
    virtual ~ISavableObject() = default;

    virtual int JsonID() const = 0;
    virtual void SetJsonID(int id) = 0;
    // A model of a kind the object does not store is ignored.
    virtual void Load(const IModel& model) = 0;
};
