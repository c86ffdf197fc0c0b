#pragma once

// Turns fatal reports of uncaught errors on once more when the outside services are ready.

#include "engine/async/Task.h"
#include "engine/core/Component.h"

class CrashReportSetup : public engine::Component {
public:
    void Start() override;

private:
    engine::Task<void> WaitAndSetUp();
};
