#pragma once

// A delivery container that wraps a piece of furniture: carried like a carton, dropped or thrown,
// opened where its content is wanted and packed again, or released once its content is placed.

#include <memory>

#include "game/data/models/FurniturePack.h"
#include "game/world/interact/IInteractable.h"

namespace engine {
class GameObject;
}

class IShipContainer : public IInteractable {
public:
    // Hides the object inside; an object the container cannot hold is ignored.
    virtual void WrapObject(engine::GameObject& object) = 0;
    // Removes the container's record, gives its content back to the world and returns it to its pool.
    virtual void ReleaseObject() = 0;
    // Unpacks the content where the container stands; logs and changes nothing when empty.
    virtual void OpenContainer() = 0;
    // Packs the content again; logs and changes nothing when empty.
    virtual void CloseContainer() = 0;
    virtual void OnThrow() = 0;
    virtual void OnDrop() = 0;
    virtual void Despawn() = 0;
    // The pack record of the container as it stands now.
    virtual std::unique_ptr<FurniturePack> ToFurniturePack() const = 0;
    virtual bool Opened() const = 0;
    // The wrapped object; nullptr when empty.
    virtual IInteractable* Content() const = 0;
    virtual int JsonID() const = 0;
    virtual void SetJsonID(int id) = 0;
};
