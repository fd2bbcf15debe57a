#include "game/scripting/game_action.h"

#include "game/characters/character_component.h"

namespace {

/// Calls `end` in the first frame after this one in which the character is dead or destroyed.
Routine EndWhenGone(Ref<CharacterComponent> character, Callback<void()> end) {
    co_await NextFrame();
    co_await Until([character] { return !character || character->IsDead(); });
    end();
}

}  // namespace

void GameActionWorker::OnCreate() {
    gameAction = GetComponent<GameAction>();
    if (listening == Listening::FromCreation) gameAction->OnActivate.Add(this, &GameActionWorker::OnSwitchActivated);
}

void GameActionWorker::OnStart() {
    if (listening == Listening::FromStart) gameAction->OnActivate.Add(this, &GameActionWorker::OnSwitchActivated);
}

void GameActionWorker::OnSwitchActivated(Ref<GameAction> /*action*/) {
    OnActivated();
}

void GameActionWorker::Done() {
    // Taken out first: the report may activate this step again, and what that activation awaits must stay.
    for (const Callback<void()>& drop : std::exchange(drops, {})) drop();
    for (const RoutineHandle& wait : std::exchange(waits, {})) wait.Stop();
    gameAction->Done();
}

void GameActionWorker::StartWait(Routine routine) {
    std::erase_if(waits, [](const RoutineHandle& wait) { return !wait; });
    waits.push_back(StartRoutine(std::move(routine)));
}

void GameActionWorker::DoneIfGone(Ref<CharacterComponent> character) {
    const auto gone = [this] {
        OnAwaitedGone();
        Done();
    };
    if (character) Await(character, &CharacterComponent::OnDeathAction, {this, gone});
    // Destruction raises nothing, and one who is gone already must not end the step inside its own activation.
    StartWait(EndWhenGone(character, {this, gone}));
}
