#pragma once

#include <string>
#include <vector>

#include "game/framework/services/Container.h"
#include "game/framework/sound/ISound.h"

namespace testing_support {

// A sound service that writes down each effect played, installed for as long as it lives.
class RecordingSound final : public Grindle::Runtime::ISound {
public:
    RecordingSound() { Vantor::Dravo::Runtime::Container<Grindle::Runtime::ISound>::Impl = this; }
    ~RecordingSound() override {
        if (Vantor::Dravo::Runtime::Container<Grindle::Runtime::ISound>::Impl.Get() == this) {
            Vantor::Dravo::Runtime::Container<Grindle::Runtime::ISound>::Impl = nullptr;
        }
    }
    float Volume() const override { return 1.f; }
    void SetVolume(float) override {}
    void Play(const std::string& audioKey, float, float) override { played.push_back(audioKey); }
    void Stop(const std::string&) override {}

    int Count(const std::string& audioKey) const {
        int count = 0;
        for (const std::string& key : played) {
            count += key == audioKey ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> played;
};

}  // namespace testing_support
