/*
 * Moves health and Ki up and down and decides when a fighter dies. Each frame a living fighter
 * regenerates, then the subclass's OnUpdate runs, for the dead as well. Changes to health made
 * here end by applying the optional lock, while the plain setters bypass it.
 */
#include "game/characters/healthable.h"

void Healthable::Describe(Type<Healthable>& type) {
    type.Field("health", &Healthable::health);
    type.Field("totalHealth", &Healthable::totalHealth);
    type.Field("regenHealth", &Healthable::regenHealth);
    type.Field("lockHealthAtMinValue", &Healthable::lockHealthAtMinValue);
    type.Field("healthLockMinValue", &Healthable::healthLockMinValue);
    type.Field("ki", &Healthable::ki);
    type.Field("totalKi", &Healthable::totalKi);
    type.Field("regenKi", &Healthable::regenKi);
    type.Field("kiRecoverFactor", &Healthable::kiRecoverFactor);
    type.Field("regenFrequency", &Healthable::regenFrequency);
}

void Healthable::AddHealth(float amount) {
    health = std::min(health + amount, totalHealth);
    // Listeners run before the lock is applied, so they may still see health below its minimum.
    OnHealthAdded(amount);
    ApplyHealthLock();
}

void Healthable::SubtractHealth(float amount) {
    health -= amount;
    ApplyHealthLock();
}

void Healthable::DealDamage(float damage, Ref<SceneObject> attacker, bool /*canBreakDefensiveMode*/) {
    if (damage < 0) {
        Log::Error("[Heathable] Damage cannot be negative! ({})", GetObject().Path());
        return;
    }
    if (damage == 0) return;
    isFlawless = false;
    health -= damage;
    // Locking before the death test can prevent death: health 5, damage 20 and a lock at 1 give
    // -15, then 1.
    ApplyHealthLock();
    OnDamageTaken(attacker);
    // The listeners may have healed or finished it.
    if (health < 0) OnDeath();
}

void Healthable::OnFrame() {
    if (!IsDead()) Regenerate();
    OnUpdate();
}

void Healthable::Regenerate() {
    regenerationTimer += Time::Delta();
    // The timer restarts from zero, so a long frame yields one tick and its surplus time is
    // dropped.
    if (regenerationTimer > regenFrequency) {
        // While both are full the timer keeps growing, so the first loss is answered at once.
        if (health < totalHealth) {
            AddHealth(regenHealth);
            regenerationTimer = 0;
        }
        if (ki < totalKi) {
            regenerationTimer = 0;
            ki = std::min(ki + regenKi, totalKi);
        }
    }
    health = std::min(health, totalHealth);
    ki = std::min(ki, totalKi);
}

void Healthable::ApplyHealthLock() {
    if (lockHealthAtMinValue && health < healthLockMinValue) health = healthLockMinValue;
}
