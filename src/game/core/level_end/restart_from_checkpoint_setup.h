#pragma once

#include "engine/core.h"

/// In a level that has it switched on, the hero's death leads straight back to the last checkpoint.
class RestartFromCheckpointSetup : public Component, public Singleton<RestartFromCheckpointSetup> {
public:
    static void Describe(Type<RestartFromCheckpointSetup>& type) {
        type.Field("autoRestartFromCheckpoint", &RestartFromCheckpointSetup::autoRestartFromCheckpoint);
    }

    bool autoRestartFromCheckpoint = false;

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};
