#pragma once

#include "game/core/arena_mode_controller.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/ui/windows/ui_arena_menu_window.h"
#include "playthrough/road_fight.h"

/// The arena, reached from the main menu: its waves and their tally.
class ArenaFight : public virtual RoadFight {
protected:
    static ArenaModeController& Arena() { return *Scenes::Find<ArenaModeController>(); }
    static Ui::UIArenaMenuWindow& Window() { return *Scenes::Find<Ui::UIArenaMenuWindow>(); }

    /// From the main menu into the yard, and on until the first wave's men are there.
    void IntoTheArena() {
        TapText("Arena");
        WaitForScene("Zud_Dojo");
        WaitForText("Fight");
        Screenshot("start");
        TapText("Fight");
        WaitForText("Wave", 6s);
        Screenshot("wave");
        WaitUntil("the first wave's men are in the yard",
                  [] { return Arena().currentSpawner->GetSpawnedObjects().size() == 2; });
    }

    /// The hero turns on the wave and fights it as a player would: he parries, guards or springs aside from what
    /// comes, cuts whoever reels from a parry, and cuts at the nearest when none comes at him. Until the wave is
    /// beaten, or he falls.
    void FightTheWave() {
        const std::vector<Ref<EnemyComponent>> wave = Enemies();
        std::optional<Vec2> guard;
        double lastTurn = -UNLIMITED;
        const auto standing = [&] {
            return std::ranges::any_of(wave, [](const auto& enemy) { return !Fallen(enemy); });
        };
        for (int tick = 0; tick < 3000 && !Sheet().IsDead() && standing(); ++tick) {
            GuardFor(guard, 0.1s);
            if (Defend(wave, guard)) continue;
            if (!Sheet().HasLockTarget() && Time::Now() - lastTurn > 1) {
                input->Press(Key::Q);
                lastTurn = Time::Now();
                continue;
            }
            if (std::ranges::any_of(wave,
                                    [](const auto& enemy) { return !Fallen(enemy) && Body(enemy).IsStunned(); })) {
                Strike(wave);
                continue;
            }
            const Ref<EnemyComponent> foe = Nearest();
            const bool coming = std::ranges::any_of(wave, [](const auto& enemy) {
                return !Fallen(enemy) && (enemy->IsSetToAnAttackState() || Body(enemy).IsAttacking());
            });
            if (foe && !coming && Distance(foe->GetTransform().Position(), HeroAt()) < 2.2f) {
                if (!Sheet().HasLockTargetOf(foe)) {
                    TapOn(foe);
                } else {
                    Exchange(foe, By::Keys);
                }
            }
        }
        if (guard) input->FingerUp(0, *guard);
    }
};
