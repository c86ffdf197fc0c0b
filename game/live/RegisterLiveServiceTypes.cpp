#include "game/live/RegisterLiveServiceTypes.h"

#include "engine/serial/Json.h"
#include "game/framework/serialization/EntryTypes.h"
#include "game/framework/services/IService.h"
#include "game/live/thirdparty/ClockLiveServices.h"
#include "game/live/thirdparty/LiveServices.h"

void RegisterLiveServiceTypes() {
    Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>::Register<LiveServices>();
    Sarnel::Serialization::EntryTypes<Vantor::Dravo::Runtime::IService<>>::Register<ClockLiveServices>();
}
