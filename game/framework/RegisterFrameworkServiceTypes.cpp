#include "game/framework/RegisterFrameworkServiceTypes.h"

#include "engine/serial/Json.h"

#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IService.h"
#include "game/framework/sound/Music.h"
#include "game/framework/sound/MusicController.h"
#include "game/framework/sound/SoundEffectService.h"

namespace framework {

void RegisterFrameworkServiceTypes() {
    using Types = Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>;
    Types::Register<Vantor::Dravo::Runtime::Music>();
    Types::Register<Vantor::Dravo::Runtime::MusicController>();
    Types::Register<Grindle::Runtime::SoundEffectService>();
}

}  // namespace framework
