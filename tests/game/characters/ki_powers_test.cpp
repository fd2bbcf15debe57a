#include <functional>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/ki_powers/buff_powers.h"
#include "game/characters/ki_powers/ki_power_hit_trigger.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/characters/ki_powers/strike_powers.h"
#include "game/input_camera/effects/tween_alpha_component.h"
#include "ki_fight.h"
#include "support/notify_registry.h"

namespace {

using KiPowers::KiPowerId;

class KiPowersTest : public KiFightTest {
protected:
    /// The instance of that power that runs on the hero, or null.
    template <class Power = KiPowers::KiPowerBase>
    Ref<Power> Running() const {
        return ObjectAt("Hero/Powers").GetComponentInChildren<Power>();
    }

    void Invoke(KiPowerId id, int level = 1) {
        player->myKiPowersDictionary[id] = level;
        player->ki = player->totalKi;
        player->InvokeKiPower(id);
    }

    /// The opacity that it is drawn with: a sprite's own colour tints its material's.
    static float Opacity(const Renderer& renderer) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
        return renderer.GetMaterial().GetColor().a * (sprite ? sprite->color.a : 1);
    }

    /// The strongest opacity that the effect's renderers are drawn with now.
    static float Opacity(const SceneObject& effect) {
        float opacity = 0;
        for (const Ref<Renderer>& renderer : effect.GetComponentsInChildren<Renderer>())
            opacity = std::max(opacity, Opacity(*renderer));
        return opacity;
    }
};

TEST_F(KiPowersTest, OnlyKiAboveTheCostInvokesAndTheCostIsAShareOfTotalKi) {
    Load({{"Bandit", 3, 3}}, NOTIFY_REGISTRY);
    SceneObject& toast = ObjectAt("UI/Notify/Toast");
    player->totalKi = 200;
    player->myKiPowersDictionary[KiPowerId::TigerSlice] = 1;  // 20 % at level 1, so 40
    const int percent = KiPowers::KiPowersManager::instance->GetKiCost(KiPowerId::TigerSlice, 1);
    ASSERT_EQ(percent, 20);

    // An enemy short of Ki is refused in silence; the hero is told.
    EnemyComponent& bandit = Bandit("Bandit");
    bandit.myKiPowersDictionary[KiPowerId::TigerSlice] = 1;
    bandit.ki = 20;
    bandit.InvokeKiPower(KiPowerId::TigerSlice);
    world.RunFrames();
    EXPECT_FALSE(toast.IsActive());
    EXPECT_FLOAT_EQ(bandit.ki, 20);

    player->ki = 40;
    player->InvokeKiPower(KiPowerId::TigerSlice);
    world.RunFrames();
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(player->ki, 40);
    EXPECT_FALSE(hero->IsInvokingKiPower());
    ASSERT_TRUE(toast.IsActive());
    EXPECT_EQ(ObjectAt("UI/Notify/Toast/Card/Label").GetComponent<Label>()->text, "Not enough Ki!");

    player->ki = 40.01f;
    player->InvokeKiPower(KiPowerId::TigerSlice);
    world.RunFrames(2);
    EXPECT_NEAR(player->ki, 0.01f, 1e-4f);
    ASSERT_TRUE(Running<KiPowers::TigerSlice>());
    EXPECT_EQ(Running()->GetLevel(), 1);
    EXPECT_TRUE(hero->IsInvokingKiPower());
    // It hangs on the holder, facing as he does, and he stands in his invocation for its time.
    EXPECT_TRUE(IsNear(Running()->GetTransform().Position(), ObjectAt("Hero/Powers").GetTransform().Position()));
    world.RunFor(std::chrono::duration<double>(Running()->GetInvokationTime() + 0.3));
    EXPECT_FALSE(hero->IsInvokingKiPower());

    // A power that he does not own does nothing; one that the scene does not know is a fault of its data.
    player->ki = 100;
    player->InvokeKiPower(KiPowerId::DragonWrath);
    EXPECT_EQ(player->ki, 100);
    player->myKiPowersDictionary[KiPowerId::None] = 1;
    player->InvokeKiPower(KiPowerId::None);
    EXPECT_EQ(player->ki, 100);
    EXPECT_EQ(log.TakeErrors("No KiPowersManager of the scene knows None"), 1);
}

TEST_F(KiPowersTest, TheRegistryAnswersFromTheTemplatesAndSetupKeepsOnlyTheLevelsTrigger) {
    Load({});
    const KiPowers::KiPowersManager& registry = *KiPowers::KiPowersManager::instance;
    EXPECT_EQ(registry.KiPowersDictionary().size(), 11u);
    EXPECT_EQ(registry.GetPrice(KiPowerId::DragonWrath), 4);
    EXPECT_EQ(registry.GetUpgradePrice(KiPowerId::DragonWrath, 3), 5);
    EXPECT_EQ(registry.GetActiveSpriteName(KiPowerId::NoMind), "ki_no_mind");

    const Ref<SceneObject> shout = registry.InstantiateKiPower(KiPowerId::WarShout, 3, ObjectAt("Hero"));
    world.RunFrames();
    std::vector<std::string> left;
    for (const Ref<KiPowers::KiPowerHitTrigger>& trigger :
         shout->GetComponentsInChildren<KiPowers::KiPowerHitTrigger>(Search::IncludeInactive)) {
        left.push_back(trigger->GetObject().name);
        EXPECT_FALSE(trigger->GetObject().IsActiveInHierarchy());
    }
    EXPECT_EQ(left, std::vector<std::string>{"Hit3"});
    // Not executed, it never runs and never goes.
    world.RunFor(5s);
    EXPECT_TRUE(shout);

    // Without a holder it hangs on its owner, and says so.
    const Ref<SceneObject> stray = registry.InstantiateKiPower(KiPowerId::NoMind, 1, ObjectAt("Ground"));
    EXPECT_EQ(stray->Parent(), Ref<SceneObject>(ObjectAt("Ground")));
    EXPECT_TRUE(log.Has("[KiPowerBase] SpecialAttacksAndKiPowersHolder is not assigned at character Ground"));
}

/// A buff as the player sees it: the value that it changes, before, while and after.
struct Buff {
    KiPowerId id;
    std::function<float(PlayerComponent&, PlayerController&)> value;
    float during;   // at level 2
    float seconds;  // its duration at level 2
};

TEST_F(KiPowersTest, EachBuffChangesItsValueForItsTimeShowsItsEffectAndUndoesItExactly) {
    const std::vector<Buff> buffs{
        {KiPowerId::TigerSlice, [](PlayerComponent& p, PlayerController&) { return p.extraAttackAngleRange; }, 25, 10},
        {KiPowerId::Executioner,
         [](PlayerComponent& p, PlayerController&) {
             return p.attackerCriticalFactorMultiplier * 100 + static_cast<float>(p.attackerCriticalRangeSubtract);
         },
         175 + 3, 9},
        {KiPowerId::FallingLeafs, [](PlayerComponent&, PlayerController& c) { return c.attackSpeed; }, 1.15f, 9},
        {KiPowerId::KoiStrenght, [](PlayerComponent& p, PlayerController&) { return p.attackPowerModifier; }, 1.35f, 9},
        {KiPowerId::StrikeDown,
         [](PlayerComponent& p, PlayerController&) {
             return static_cast<float>(p.isOnStrikeDownMode) * 1000 + static_cast<float>(p.strikeDownModeKiThreshold);
         },
         1030, 7},
        {KiPowerId::FoxWits,
         [](PlayerComponent& p, PlayerController&) {
             return static_cast<float>(p.isOnAutomaticBlockMode) * 1000 + p.defencePower;
         },
         1000 + 4 * 1.75f, 6},
        {KiPowerId::NoMind,
         [](PlayerComponent& p, PlayerController&) {
             return static_cast<float>(p.isOnAutomaticBlockMode) * 1000 + p.defencePower;
         },
         1000 + 4 * 1.75f, 6},
    };
    Load({});
    for (const Buff& buff : buffs) {
        SCOPED_TRACE(EnumName(buff.id));
        const float before = buff.value(*player, *hero);
        const float walk = hero->GetNormalMoveSpeed();
        Invoke(buff.id, 2);
        world.RunFor(1s);
        ASSERT_TRUE(Running());
        EXPECT_NEAR(buff.value(*player, *hero), buff.during, 1e-3f);
        if (buff.id == KiPowerId::FallingLeafs) EXPECT_NEAR(hero->GetNormalMoveSpeed(), walk * 1.15f, 1e-3f);
        // Its own look is on, faded in where it fades.
        float shown = 0;
        for (const Ref<Renderer>& renderer : Running()->GetObject().GetComponentsInChildren<Renderer>())
            shown = std::max(shown, Opacity(*renderer) * static_cast<float>(renderer->IsVisible()));
        EXPECT_GT(shown, 0.9f);

        world.RunFor(std::chrono::duration<double>(buff.seconds - 0.5));
        EXPECT_NEAR(buff.value(*player, *hero), before, 1e-3f);
        EXPECT_NEAR(hero->GetNormalMoveSpeed(), walk, 1e-3f);
        // Two seconds of grace, but none for the leaves.
        EXPECT_EQ(static_cast<bool>(Running()), buff.id != KiPowerId::FallingLeafs);
        world.RunFor(2.1s);
        EXPECT_FALSE(Running());
    }
}

TEST_F(KiPowersTest, OverlappingBuffsStackAndUnwindAndTheFirstToEndClearsAFlag) {
    Load({});
    const float modifier = player->attackPowerModifier;
    Invoke(KiPowerId::KoiStrenght);  // 1.25 for 8 s
    world.RunFor(2s);
    Invoke(KiPowerId::KoiStrenght);
    world.RunFor(1s);
    EXPECT_NEAR(player->attackPowerModifier, modifier * 1.25f * 1.25f, 1e-4f);
    world.RunFor(6s);
    EXPECT_NEAR(player->attackPowerModifier, modifier * 1.25f, 1e-4f);
    world.RunFor(3s);
    EXPECT_NEAR(player->attackPowerModifier, modifier, 1e-4f);

    // The carp keep their heading while he turns.
    Invoke(KiPowerId::KoiStrenght);
    world.RunFrames(2);
    player->GetTransform().SetRotation(Euler(0, 90, 0));
    world.RunFrames(2);
    EXPECT_TRUE(IsNear(ObjectAt("Hero/Powers")
                           .GetComponentInChildren<KiPowers::KoiStrenght>()
                           ->graphicObject->GetTransform()
                           .Forward(),
                       {0, 0, 1}));

    const float defence = player->defencePower;
    Invoke(KiPowerId::NoMind);  // 5 s at level 1
    world.RunFor(2s);
    Invoke(KiPowerId::FoxWits);  // 5 s
    world.RunFor(1s);
    EXPECT_TRUE(player->isOnAutomaticBlockMode);
    EXPECT_NEAR(player->defencePower, defence * 1.5f * 1.5f, 1e-3f);
    world.RunFor(2.5s);  // NoMind is over, FoxWits is not
    EXPECT_FALSE(player->isOnAutomaticBlockMode);
    EXPECT_NEAR(player->defencePower, defence * 1.5f, 1e-3f);
}

TEST_F(KiPowersTest, TheEffectsOfABuffFadeOutThreeSecondsAfterItStarts) {
    Load({});
    Invoke(KiPowerId::Executioner);
    world.RunFor(1s);
    const Ref<KiPowers::Executioner> power = Running<KiPowers::Executioner>();
    ASSERT_TRUE(power);
    // The broken ground stays where it was called while he walks on.
    const Ref<SceneObject> broken = &power->brokenEffect->GetObject();
    EXPECT_FALSE(broken->Parent());
    EXPECT_GT(Opacity(*broken), 0.9f);
    EXPECT_GT(Opacity(power->tweenAlphaKiEffect->GetObject()), 0.9f);
    world.RunFor(2.6s);
    EXPECT_LT(Opacity(power->tweenAlphaKiEffect->GetObject()), 0.05f);
    EXPECT_LT(Opacity(*broken), 0.05f);
    // Unseen since, it goes with the power rather than staying in the world.
    world.RunFor(8s);
    EXPECT_FALSE(power);
    EXPECT_FALSE(broken);
}

/// The effects of a power, each named by a field of it.
using Effects = std::function<std::vector<Ref<TweenAlphaComponent>>(KiPowers::KiPowerBase&)>;

template <class Power, class... Fields>
Effects EffectsOf(Fields... fields) {
    return [=](KiPowers::KiPowerBase& power) {
        return std::vector<Ref<TweenAlphaComponent>>{dynamic_cast<Power&>(power).*fields...};
    };
}

/// When a power's effects fade, and which: those that fade in, and those that fade out if they are others.
struct EffectFade {
    KiPowerId id;
    double fadesOutAt;  // seconds after the start
    Effects fadeIn;
    Effects fadeOut = {};
};

TEST_F(KiPowersTest, EveryRendererOfAPowersEffectsFadesInWithItAndOutAgain) {
    using namespace KiPowers;
    const std::vector<EffectFade> powers{
        {KiPowerId::TigerSlice, 3, EffectsOf<TigerSlice>(&TigerSlice::tweenKiEffect)},
        // The broken ground shows at once, and fades out with the rest.
        {KiPowerId::Executioner, 3, EffectsOf<Executioner>(&Executioner::tweenAlphaKiEffect),
         EffectsOf<Executioner>(&Executioner::tweenAlphaKiEffect, &Executioner::brokenEffect)},
        {KiPowerId::KoiStrenght, 3,
         EffectsOf<KoiStrenght>(&KoiStrenght::tweenAlphaCarpa1, &KoiStrenght::tweenAlphaCarpa2,
                                &KoiStrenght::tweenAlphaKiParticleEffect)},
        {KiPowerId::StrikeDown, 3, EffectsOf<StrikeDown>(&StrikeDown::tweenAlphaKiEffect)},
        {KiPowerId::FoxWits, 3, EffectsOf<FoxWits>(&FoxWits::tweenAlphaKiEffect)},
        {KiPowerId::NoMind, 3, EffectsOf<NoMind>(&NoMind::tweenAlphaKiEffect)},
        {KiPowerId::WarShout, 1, EffectsOf<WarShout>(&WarShout::tweenKiEffect)},
    };
    Load({});
    for (const EffectFade& fade : powers) {
        SCOPED_TRACE(EnumName(fade.id));
        Invoke(fade.id);
        world.RunFrames();
        const Ref<KiPowerBase> power = Running();
        ASSERT_TRUE(power);
        // Every renderer of each effect, those below the one that the field names too.
        const auto renderersOf = [&](const Effects& effects) {
            std::vector<Ref<Renderer>> renderers;
            for (const Ref<TweenAlphaComponent>& effect : effects(*power)) {
                EXPECT_TRUE(effect);
                if (!effect) continue;
                for (const Ref<Renderer>& renderer : effect->GetObject().GetComponentsInChildren<Renderer>())
                    renderers.push_back(renderer);
            }
            return renderers;
        };
        const std::vector<Ref<Renderer>> fadingIn = renderersOf(fade.fadeIn);
        const std::vector<Ref<Renderer>> fadingOut = renderersOf(fade.fadeOut ? fade.fadeOut : fade.fadeIn);
        ASSERT_FALSE(fadingIn.empty());

        world.RunFor(0.1s);
        for (const Ref<Renderer>& renderer : fadingIn) {
            SCOPED_TRACE(renderer->GetObject().name);
            EXPECT_GT(Opacity(*renderer), 0.05f);
            EXPECT_LT(Opacity(*renderer), 0.5f) << "on its way in";
        }
        world.RunFor(std::chrono::duration<double>(fade.fadesOutAt - 0.2));
        for (const Ref<Renderer>& renderer : fadingOut) {
            SCOPED_TRACE(renderer->GetObject().name);
            EXPECT_GT(Opacity(*renderer), 0.99f);
        }
        world.RunFor(0.25s);
        for (const Ref<Renderer>& renderer : fadingOut) {
            SCOPED_TRACE(renderer->GetObject().name);
            EXPECT_GT(Opacity(*renderer), 0.05f);
            EXPECT_LT(Opacity(*renderer), 0.95f) << "on its way out";
        }
        world.RunFor(0.55s);
        ASSERT_TRUE(power);
        for (const Ref<Renderer>& renderer : fadingOut) {
            SCOPED_TRACE(renderer->GetObject().name);
            EXPECT_LT(Opacity(*renderer), 0.01f);
        }
        world.RunFor(15s);
    }
}

TEST_F(KiPowersTest, TigerSliceCutsTheHostilesBesideHisSwingButNotHisTargetNorThoseBehind) {
    Load({{"Target", 0, 1.5f}, {"Beside", 0.9f, 1.2f}, {"Behind", 0, -1.4f}});
    Arm();
    player->SetLockTarget(Bandit("Target"));
    world.RunFrames(2);
    Invoke(KiPowerId::TigerSlice);
    world.RunFrames(2);
    hero->OnParryChanceOver();
    world.RunFrames();
    EXPECT_EQ(Bandit("Target").health, 100);
    EXPECT_LT(Bandit("Beside").health, 100);
    EXPECT_EQ(Bandit("Behind").health, 100);
    // Its damage is the blade's at that result, cut down by its share.
    const float share = 0.3f;
    EXPECT_NEAR(Running<KiPowers::TigerSlice>()->GetDamage(AttackResult::NORMAL),
                player->GetCurrentMeleeWeaponDamage(AttackResult::NORMAL) * share, 1e-3f);

    // Between the end of the wider angle and its own end, the cuts go on; after it, they stop.
    world.RunFor(8.5s);
    const float beside = Bandit("Beside").health;
    hero->OnParryChanceOver();
    EXPECT_LT(Bandit("Beside").health, beside);
    world.RunFor(2s);
    ASSERT_FALSE(Running());
    const float later = Bandit("Beside").health;
    hero->OnParryChanceOver();
    EXPECT_EQ(Bandit("Beside").health, later);
}

TEST_F(KiPowersTest, WarShoutStunsOnlyThoseBelowItsThresholdAndHitsEachOnce) {
    Load({{"Weak", 1.5f, 1}, {"Even", -1.5f, 1}, {"Strong", 0, 2}, {"Far", 0, 9}});
    Bandit("Weak").health = 29;
    Bandit("Even").health = 30;
    Invoke(KiPowerId::WarShout);  // threshold 30, stun 2 s, damage 5
    ASSERT_TRUE(world.RunUntil([&] { return Bandit("Strong").health < 100; }, 2s));
    world.RunFrames(10);
    EXPECT_TRUE(Bandit("Weak").characterController->IsStunned());
    EXPECT_FALSE(Bandit("Even").characterController->IsStunned());
    EXPECT_FALSE(Bandit("Strong").characterController->IsStunned());
    EXPECT_NEAR(Bandit("Strong").health, 95, 0.5f);
    EXPECT_NEAR(Bandit("Even").health, 25, 0.5f);
    EXPECT_EQ(Bandit("Far").health, 100);
    // Standing in the ring is one hit, whatever its time.
    world.RunFor(1s);
    EXPECT_GT(Bandit("Strong").health, 95);
    world.RunFor(3s);
    EXPECT_FALSE(Running());
}

TEST_F(KiPowersTest, TheStrikesHitTheHostilesInTheirAreaForTheirWindowOnly) {
    Load({{"Front", 0, 3}, {"Back", 0, -3}, {"Side", 2.2f, 0}});
    // The gust tears forward and stuns nobody.
    Invoke(KiPowerId::WindOfDeath);
    world.RunFor(2s);
    EXPECT_NEAR(Bandit("Front").health, 70, 0.5f);
    EXPECT_EQ(Bandit("Back").health, 100);
    EXPECT_FALSE(Bandit("Front").characterController->IsStunned());
    EXPECT_FALSE(Running());

    // The dragon's fire goes round and freezes for its time.
    Invoke(KiPowerId::DragonWrath);
    ASSERT_TRUE(world.RunUntil([&] { return Bandit("Side").health < 100; }, 2s));
    world.RunFrames(5);
    EXPECT_TRUE(Bandit("Side").characterController->IsStunned());
    EXPECT_TRUE(Bandit("Back").characterController->IsStunned());
    EXPECT_NEAR(Bandit("Back").health, 60, 0.5f);
    // Who steps in after the window closes is not burnt.
    world.RunFor(0.5s);
    const float side = Bandit("Side").health;
    Bandit("Side").characterController->navMeshAgent->Warp({0.5f, 0, 0.5f});
    world.RunFor(1s);
    EXPECT_GE(Bandit("Side").health, side);
}

TEST_F(KiPowersTest, TheHundredSwordsStayWhereSummonedAndCutWhoeverComesIn) {
    Load({{"Comer", 6, 0}});
    Invoke(KiPowerId::HundredSwords);
    world.RunFor(0.5s);
    const Ref<KiPowers::HundredSwords> power = Running<KiPowers::HundredSwords>();
    ASSERT_TRUE(power);
    const Ref<SceneObject> blades = power->spectralEffect;
    ASSERT_TRUE(blades->IsActiveInHierarchy());
    EXPECT_FALSE(blades->Parent());
    // He walks away; the blades stay, and a bandit who walks into them is cut.
    player->GetTransform().SetPosition({-6, 0, 0});
    hero->navMeshAgent->Warp({-6, 0, 0});
    world.RunFrames(2);
    EXPECT_TRUE(IsNear(blades->GetTransform().Position(), {0, 0, 0}));
    EnemyComponent& comer = Bandit("Comer");
    world.RunFor(0.5s);
    EXPECT_EQ(comer.health, 100);
    comer.characterController->navMeshAgent->Warp({1, 0, 0.5f});
    ASSERT_TRUE(world.RunUntil([&] { return comer.health < 100; }, 1s));
    EXPECT_NEAR(comer.health, 80, 0.5f);
    // With the power, the blades go too.
    world.RunFor(4.5s);
    EXPECT_FALSE(power);
    EXPECT_FALSE(blades);
}

TEST_F(KiPowersTest, AHitTriggerPassesOnlyLivingEnemies) {
    Load({{"Bandit", 0, 1}}, R"(
        <Object name="Villager" tag="Untagged" layer="Character" position="1 0 0">
          <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/><NavAgent radius="0.35"/>
          <CharacterComponent totalHealth="100" health="100"/>
        </Object>)");
    Bandit("Bandit").health = -1;  // dead already
    Invoke(KiPowerId::DragonWrath);
    world.RunFor(1.5s);
    EXPECT_EQ(ComponentAt<CharacterComponent>("Villager").health, 100);
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(Bandit("Bandit").health, -1);
}

}  // namespace

namespace {

TEST_F(KiPowersTest, EveryPowerShowsALookOfItsOwnAndGoesWhenItIsOver) {
    Load({{"Left", -1.8f, 1.6f}, {"Right", 1.8f, 1.6f}});
    // The moment of each at which its look is fullest.
    const std::vector<std::pair<KiPowerId, float>> powers{
        {KiPowerId::TigerSlice, 1},     {KiPowerId::Executioner, 1},   {KiPowerId::FallingLeafs, 1.5f},
        {KiPowerId::KoiStrenght, 1},    {KiPowerId::StrikeDown, 1},    {KiPowerId::FoxWits, 1},
        {KiPowerId::NoMind, 1},         {KiPowerId::HundredSwords, 1}, {KiPowerId::WarShout, 0.45f},
        {KiPowerId::WindOfDeath, 0.4f}, {KiPowerId::DragonWrath, 0.5f}};
    for (const auto& [id, moment] : powers) {
        SCOPED_TRACE(EnumName(id));
        Invoke(id);
        world.RunFor(std::chrono::duration<double>(moment));
        const char* folder = std::getenv("KAVRELON_TOUR");
        if (folder) world.RequestScreenshot(fmt::format("{}/KiPowers-{}.png", folder, EnumName(id)));
        world.RunFrames();
        // Something of its own is drawn, wherever it stands.
        int drawn = 0;
        for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>()) {
            if (!renderer->IsVisible()) continue;
            const Ref<KiPowers::KiPowerBase> power =
                renderer->GetObject().GetComponentInParents<KiPowers::KiPowerBase>();
            const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer.Get());
            if ((power || renderer->GetObject().Root().name != "Hero") && emitter && emitter->ParticleCount() > 0)
                ++drawn;
        }
        EXPECT_GT(drawn, 0);
        world.RunFor(15s);
        EXPECT_FALSE(Running());
    }
}

}  // namespace
