#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// A load or instantiation the catalog finishes in a later frame, at the end of that frame.
// `T` is what it hands over: a shared asset, or a weak reference to the new object tree.
template <class T>
class AssetRequest {
public:
    using Callback = std::function<void(AssetRequest&)>;

    explicit AssetRequest(std::string key) : key_(std::move(key)) {}
    AssetRequest(const AssetRequest&) = delete;
    AssetRequest& operator=(const AssetRequest&) = delete;

    const std::string& Key() const { return key_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }
    // Empty until done, and after a failure.
    const T& Result() const { return result_; }

    // Called once on completion; at once when the request is already done.
    void OnCompleted(Callback callback) {
        if (done_) {
            callback(*this);
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

private:
    friend class AssetCatalog;

    void Complete(T result, bool succeeded) {
        result_ = std::move(result);
        succeeded_ = succeeded;
        done_ = true;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        // One failing listener must not keep the others from hearing.
        for (auto& callback : callbacks) {
            try {
                callback(*this);
            } catch (const std::exception& error) {
                Log::Error("Completion callback of asset request '" + key_ + "' failed: " + error.what());
            }
        }
    }

    std::string key_;
    T result_{};
    std::vector<Callback> callbacks_;
    bool done_ = false;
    bool succeeded_ = false;
};

template <class T>
using LoadRequest = AssetRequest<std::shared_ptr<T>>;
using InstantiateRequest = AssetRequest<Ref<GameObject>>;

}  // namespace engine
