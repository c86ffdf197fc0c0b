#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"
#include "game/framework/services/Service.h"

// Small services standing in for the game's ones in the service tests.
namespace test_services {

using Vantor::Dravo::Runtime::IInitialize;
using Vantor::Dravo::Runtime::IService;
using Vantor::Dravo::Runtime::Service;

inline std::vector<std::string> journal;

class IMusic {
public:
    virtual ~IMusic() = default;
    virtual int TrackCount() const = 0;
};

class ISound {
public:
    virtual ~ISound() = default;
    virtual std::string Label() const = 0;
};

// Needs a context object of its own, like the game's music service.
class Music : public IService<IMusic>, public IInitialize<IMusic>, public IMusic {
public:
    int TotalTrack = 0;
    engine::GameObject* initializedWith = nullptr;

    int TrackCount() const override { return TotalTrack; }
    void OnInitialize(engine::GameObject* context) override {
        initializedWith = context;
        journal.push_back("Music.OnInitialize");
    }

    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"TotalTrack", &Music::TotalTrack}};
};

// Initialises without a context and looks at what is already registered.
class Saves : public IService<Saves>, public IInitialize<> {
public:
    void OnInitialize() override {
        journal.push_back(std::string("Saves.OnInitialize, music ") +
                          (Service::Get<IMusic>() ? "registered" : "missing"));
    }
    static constexpr auto kJsonMembers = std::tuple{};
};

class Vibrate : public IService<Vibrate> {
public:
    static constexpr auto kJsonMembers = std::tuple{};
};

class LoudSound : public IService<ISound>, public ISound {
public:
    std::string Label() const override { return "loud"; }
    static constexpr auto kJsonMembers = std::tuple{};
};

class QuietSound : public IService<ISound>, public ISound {
public:
    std::string Label() const override { return "quiet"; }
    static constexpr auto kJsonMembers = std::tuple{};
};

class BrokenStart : public IService<BrokenStart>, public IInitialize<> {
public:
    void OnInitialize() override { throw std::runtime_error("the save file is locked"); }
    static constexpr auto kJsonMembers = std::tuple{};
};

// Claims the sound slot without being a sound.
class NotASound : public IService<ISound> {
public:
    static constexpr auto kJsonMembers = std::tuple{};
};

inline void RegisterTypes() {
    using Types = Sarnel::Serialization::EntryTypes<IService<>>;
    Types::Register<Music>("Tests.Music");
    Types::Register<Saves>("Tests.Saves");
    Types::Register<Vibrate>("Tests.Vibrate");
    Types::Register<LoudSound>("Tests.LoudSound");
    Types::Register<QuietSound>("Tests.QuietSound");
    Types::Register<BrokenStart>("Tests.BrokenStart");
    Types::Register<NotASound>("Tests.NotASound");
}

}  // namespace test_services
