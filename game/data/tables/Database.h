#pragma once

#include "game/data/tables/DataService.h"
#include "game/framework/services/Service.h"

// The static tables by type, from the registered DataService.
class Database {
public:
    Database() = delete;

    // The storage's table of exactly type T; none when the storage lacks it or no DataService is
    // registered.
    template <class T>
    static const T* Get() {
        const DataService* service = Vantor::Dravo::Runtime::Service::Get<DataService>();
        return service && service->Storage ? service->Storage->Get<T>() : nullptr;
    }
};
