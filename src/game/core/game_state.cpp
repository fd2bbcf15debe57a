/*
 * Switches the shared scene state and keeps the one it replaces in `lastState`.
 */
#include "game/core/game_state.h"

#include "engine/core.h"

void GameState::changeState(STATE s) {
    auto& self = Service<GameState>();
    self.lastState = std::exchange(self.state, s);
}

bool GameState::IsPaused() {
    return Service<GameState>().state == STATE::PAUSE;
}
