#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class VirtualCamera;

// The enabled virtual cameras of the running engine (Engine::VirtualCameras()). Cameras join in
// OnEnable and leave in OnDisable, so a destroyed camera is never listed.
class VirtualCameraRegistry {
public:
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

    // The camera with the highest priority; among equals, the one raised or enabled last.
    // nullptr when none is enabled.
    VirtualCamera* Highest() const;
    std::size_t Count() const { return cameras_.size(); }

    // A stamp later than every one given before.
    std::uint64_t NextActivation() { return ++activations_; }

private:
    std::vector<VirtualCamera*> cameras_;
    std::uint64_t activations_ = 0;
};

}  // namespace engine
