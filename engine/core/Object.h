#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};

// Base of everything that lives in a scene: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // False once the object has been destroyed (a deferred destroy counts only when it happens).
    bool IsAlive() const { return life_->object != nullptr; }
    bool IsDestroyPending() const { return destroyPending_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    // Destroys at the end of the current frame, or after `delaySeconds` of scaled time.
    static void Destroy(Object* object, float delaySeconds = 0.f);
    static void DestroyImmediate(Object* object);
    // Moves the object's root game object into the persistent scene.
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class DestroyQueue;
    // Performs the destruction: callbacks, detaching, freeing. Implemented by the concrete kinds.
    virtual void DestroyNow() = 0;
    void MarkDead() { life_->object = nullptr; }

private:
    std::shared_ptr<ObjectLife> life_;
    std::string name_;
    int instanceId_;
    bool destroyPending_ = false;
};

}  // namespace engine
