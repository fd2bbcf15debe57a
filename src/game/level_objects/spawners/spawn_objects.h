#pragma once

#include "engine/core.h"

class GameManager;

/// Drops a handful of mon where it stands when a designer's call asks for it.
class SpawnObjects : public Component {
public:
    static constexpr int MON_DROP_AMOUNT = 5;

    static void Describe(Type<SpawnObjects>& type);

    void SpawnMon();
    int GetMonDropAmount() const { return MON_DROP_AMOUNT; }

    // A range that the drop does not follow: it is always the same handful.
    int minMonDropAmount = 1;
    int maxMonDropAmount = 10;
    Ref<GameManager> gameManager;
};

/// What a spawner may be told to do, for actions that sit beside it.
class BaseSpawnerAction : public Component {
public:
    virtual void Action() = 0;
};
