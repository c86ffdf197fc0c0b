#include "game/framework/sound/SoundEffectService.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Grindle::Runtime {

namespace {

constexpr const char* kServicesRootName = "[Global Services]";

}  // namespace

void SoundEffectService::SetVolume(float value) {
    volume = value;
    engine::PlayerPrefs::SetFloat(kVolumeKey, value);
}

void SoundEffectService::Play(const std::string& audioKey, float delay, float /*customVolume*/) {
    SoundManager* manager = Manager();
    if (!manager || !manager->IsActiveAndEnabled() || volume <= 0.f) {
        return;
    }
    manager->Play(audioKey, volume, delay);
}

void SoundEffectService::Stop(const std::string& audioKey) {
    if (SoundManager* manager = Manager()) {
        manager->StopAll(audioKey);
    }
}

void SoundEffectService::OnInitialize() {
    volume = engine::PlayerPrefs::GetFloat(kVolumeKey, 1.f);
    engine::GameObject* root = engine::GameObject::Find(kServicesRootName);
    engine::GameObject* holder =
        engine::GameObject::Create(kManagerObjectName, root ? &root->GetTransform() : nullptr);
    if (!root) {
        engine::Object::DontDestroyOnLoad(holder);
    }
    manager_ = engine::Ref<SoundManager>(holder->AddComponent<SoundManager>(sounds));
}

}  // namespace Grindle::Runtime
