#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shaker.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/characters/special_attacks/special_attack_character_data.h"
#include "game/characters/special_attacks/special_attacks_manager.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/input_camera/effects/kavrel_trail.h"
#include "game/input_camera/input/touch_move_listener.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "playthrough/playthrough.h"

/// The Aioi road's fights, played by a player's hands: walking up the road and towards a foe, cutting, parrying,
/// guarding, shooting, and holding off a crowd.
class RoadFight : public Playthrough {
protected:
    static PlayerController& Hero() { return *PlayerController::instance; }
    static PlayerComponent& Sheet() { return *PlayerComponent::instance; }
    static Vec3 HeroAt() { return Hero().GetTransform().Position(); }
    static Vec2 HeroOnScreen() { return PlaceOf(HeroAt() + Vec3(0, 0.9f, 0)); }

    static std::vector<Ref<EnemyComponent>> Enemies() {
        std::vector<Ref<EnemyComponent>> enemies = Scenes::FindAll<EnemyComponent>();
        std::erase_if(enemies, [](const Ref<EnemyComponent>& enemy) { return enemy->IsDead(); });
        return enemies;
    }
    static Ref<EnemyComponent> Nearest() {
        Ref<EnemyComponent> nearest;
        for (const Ref<EnemyComponent>& enemy : Enemies()) {
            if (!nearest || Distance(enemy->GetTransform().Position(), HeroAt()) <
                                Distance(nearest->GetTransform().Position(), HeroAt())) {
                nearest = enemy;
            }
        }
        return nearest;
    }
    static CharacterBaseController& Body(const Ref<EnemyComponent>& enemy) {
        return *enemy->GetComponent<CharacterBaseController>();
    }
    /// Dead, or already faded away.
    static bool Fallen(const Ref<EnemyComponent>& enemy) { return !enemy || enemy->IsDead(); }

    enum class By { Touch, Keys, Pad };
    /// One turn of a fight, as a player plays it: a blow the foe warns of is parried (by its sign, the guard key or
    /// the pad's A), and his swing waited out; else the hero cuts (across himself, by the attack key or by X), and
    /// the cut has a moment to land. The watch sees every frame.
    void Exchange(const Ref<EnemyComponent>& foe, By by, const std::function<void()>& watch = [] {}) {
        if (Fallen(foe)) return;
        const bool warned = foe->IsSetToAnAttackState();
        // A sign that is already gone leaves him to wait the blow out.
        if (warned && by == By::Touch && !Scenes::FindAll<UIParryIcon>().empty()) Tap("ParryIcon");
        if (warned && by == By::Keys) input->Press(Key::LeftAlt);
        if (!warned && by == By::Touch) SwipeAcross();
        if (!warned && by == By::Keys) input->Press(Key::E);
        if (warned && by == By::Pad) input->Press(PadButton::A, pad);
        if (!warned && by == By::Pad) input->Press(PadButton::X, pad);
        (void)world->RunUntil(
            [&] {
                watch();
                // A cut's moment ends early when he warns, so that the parry comes in time.
                return Fallen(foe) || warned != (foe->IsSetToAnAttackState() || Body(foe).IsAttacking());
            },
            warned ? 3s : 0.8s);
    }
    /// The window library's number for the pad in his hands, which a pad plugged in again gets anew.
    int pad = 0;

    /// Taps the road well ahead of him, past his own figure, again and again until the condition holds.
    void WalkUpTheRoadUntil(std::string_view what, const std::function<bool()>& condition) {
        for (int step = 0; step < 30 && !condition(); ++step) {
            // Up the road, or as near it as the camera shows.
            const Vec3 look = Camera::Main()->GetTransform().Forward();
            const Vec3 ahead = Normalized(Vec3(look.x, 0, look.z));
            Vec3 target = HeroAt() + Normalized(ahead + Vec3(0, 0, 1)) * 12.0f;
            if (!Shown(target)) target = HeroAt() + ahead * 12.0f;
            TapToWalk(target);
            if (world->RunUntil(condition, 2s)) return;
        }
        WaitUntil(what, condition, 1s);
    }

    /// Taps the ground on the way to a character, short of him, again and again until the condition holds.
    void WalkTowardsUntil(const SceneObject& character, std::string_view what, const std::function<bool()>& condition) {
        for (int step = 0; step < 30 && !condition(); ++step) {
            // As far on his way as a tap on the ground reaches, a little aside where a figure hides it, or else up
            // the road as the camera looks.
            const Vec3 toHim = Normalized(Flat(character.GetTransform().Position() - HeroAt()));
            const Vec3 side = glm::cross(toHim, WORLD_UP);
            const Vec3 look = Camera::Main()->GetTransform().Forward();
            std::optional<Vec3> target;
            for (float way = std::min(Distance(character.GetTransform().Position(), HeroAt()) - 3, 12.0f);
                 way > 1 && !target; way /= 2) {
                for (const float aside : {0.0f, 1.0f, -1.0f}) {
                    const Vec3 place = HeroAt() + toHim * way + side * aside;
                    if (!target && WalksThere(place)) target = place;
                }
            }
            for (const float length : {12.0f, 6.0f, 3.0f}) {
                const Vec3 place = HeroAt() + Normalized(Vec3(look.x, 0, look.z)) * length;
                if (!target && Reachable(place)) target = place;
            }
            if (target) TapToWalk(*target);
            if (world->RunUntil(condition, 2s)) return;
        }
        WaitUntil(what, condition, 1s);
    }

    /// A tap on the ground there. One that found his own figure instead raised his bow: a second one lowers it.
    void TapToWalk(Vec3 target) {
        input->Tap(PlaceOf(target));
        if (Hero().IsSetToPrepareLongRangeWeapon() && !Hero().IsInCombatAnimation()) input->Tap(PlaceOf(target));
    }

    static bool Shown(Vec3 point) {
        const Vec3 shown = Camera::Main()->WorldToScreenPoint(point);
        return shown.z > 0 && Rect{{}, Screen::Size()}.Contains(Vec2(shown));
    }

    /// A place on his figure that a finger holds him by: one that no foe's tap sphere and no HUD covers.
    static std::optional<Vec2> HoldOnHim() {
        for (const float height : {0.9f, 1.3f, 0.5f, 1.6f, 0.2f}) {
            const Vec3 place = Camera::Main()->WorldToScreenPoint(HeroAt() + Vec3(0, height, 0));
            if (place.z <= 0 || TouchBox::TopmostAt(place)) continue;
            const std::optional<CastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Vec2(place)),
                                                                UNLIMITED, KavrelCollision::ClickableInvisibleLayer);
            if (hit && HasTag(hit->GetObject(), Tags::Player)) return Vec2(place);
        }
        return std::nullopt;
    }

    /// A swipe across him, from his left to his right.
    void SwipeAcross() {
        const Vec2 onHim = HeroOnScreen();
        input->Swipe(onHim - Vec2(90, 0), Vec2(180, 0));
    }

    /// The texts over the fight that hold a figure.
    static std::vector<std::string> NumbersShown() {
        std::vector<std::string> numbers;
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            if (label->text.find_first_of("0123456789") != std::string::npos && Shows(label->text) &&
                label->GetObject().name.starts_with("FloatingText")) {
                numbers.push_back(label->text);
            }
        }
        return numbers;
    }
    /// The count on one of the HUD's ready slots: "Slot0" holds the arrows.
    static std::string ReadyCount(std::string_view slot) {
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            const Ref<SceneObject> option = label->GetObject().Parent();
            const Ref<SceneObject> place = option ? option->Parent() : nullptr;
            const Ref<SceneObject> selector = place ? place->Parent() : nullptr;
            if (label->GetObject().name == "Count" && selector && place->name == slot &&
                selector->name == "ReadyItems") {
                return label->text;
            }
        }
        throw std::runtime_error(fmt::format("no count on the ready slot {}", slot));
    }

    /// Taps him by the chest, where his tap sphere is.
    void TapOn(const Ref<EnemyComponent>& enemy) {
        input->Tap(PlaceOf(enemy->GetTransform().Position() + Vec3(0, 1, 0)));
    }

    /// Whether the hero stands at his back, well out of the half that he looks into.
    static bool AtTheBackOf(const Ref<EnemyComponent>& enemy) {
        const Transform& his = enemy->GetTransform();
        return Dot(Normalized(Flat(HeroAt() - his.Position())), Normalized(Flat(his.Forward()))) < -0.5f;
    }

    /// Whether a tap there walks him to the ground under it, rather than locking on to whoever stands before it.
    static bool WalksThere(Vec3 point) {
        if (!Reachable(point)) return false;
        const Ray ray = Camera::Main()->ScreenPointToRay(PlaceOf(point));
        const std::optional<CastHit> hit = Physics::Raycast(ray, UNLIMITED, KavrelCollision::TappableLayers);
        return hit && HasTag(hit->GetObject(), Tags::Ground);
    }

    /// A place on the ground some way behind him that a tap walks the hero to: right at his back, or a little aside
    /// where his figure hides the ground; else the nearest such place on the hero's way there.
    static std::optional<Vec3> GroundBehind(const Ref<EnemyComponent>& enemy, float behind) {
        const Transform& his = enemy->GetTransform();
        const Vec3 back = -Normalized(Flat(his.Forward()));
        const Vec3 side = glm::cross(back, WORLD_UP);
        for (const float aside : {0.0f, 0.8f, -0.8f, 1.4f, -1.4f}) {
            const Vec3 place = his.Position() + back * behind + side * aside;
            if (WalksThere(place)) return place;
        }
        const Vec3 way = Flat(his.Position() + back * behind - HeroAt());
        for (float share = 0.85f; share > 0.1f; share -= 0.15f) {
            if (WalksThere(HeroAt() + way * share)) return HeroAt() + way * share;
        }
        return std::nullopt;
    }

    /// Steals up on an enemy who knows nothing of him: while the enemy looks his way, the hero waits where he is, out
    /// of his sight; while his back is turned, he runs up behind him, short of where the steps would be heard.
    void SneakUpBehind(const Ref<EnemyComponent>& enemy) {
        const auto close = [&] {
            return AtTheBackOf(enemy) && Distance(enemy->GetTransform().Position(), HeroAt()) < 3;
        };
        for (int step = 0; step < 60 && !close(); ++step) {
            if (!AtTheBackOf(enemy)) {
                WaitUntil("he turns his back", [&] { return AtTheBackOf(enemy); }, 40s);
                continue;
            }
            if (const std::optional<Vec3> target = GroundBehind(enemy, 1.8f)) input->Tap(PlaceOf(*target));
            (void)world->RunUntil([&] { return close() || !AtTheBackOf(enemy); }, 0.8s);
        }
        WaitUntil("he is close behind him", close, 1s);
    }

    /// Taps the ground just behind him, again and again until the condition holds. In combat the hero walks a step
    /// at a tap.
    void StepUpBehindUntil(const Ref<EnemyComponent>& enemy, std::string_view what,
                           const std::function<bool()>& condition) {
        for (int step = 0; step < 30 && !condition(); ++step) {
            if (const std::optional<Vec3> target = GroundBehind(enemy, 0.6f)) input->Tap(PlaceOf(*target));
            if (world->RunUntil(condition, 0.6s)) return;
        }
        WaitUntil(what, condition, 1s);
    }

    /// From behind an enemy who knows nothing of him: the hero steals up, turns on him and draws where he stands,
    /// steps up in his fighting stance, which makes no sound, and cuts.
    void CutDownFromBehind(const Ref<EnemyComponent>& enemy) {
        SneakUpBehind(enemy);
        input->Press(Key::Q);
        WaitUntil("he draws", [] { return Sheet().HasLockTarget() && Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);
        StepUpBehindUntil(enemy, "he is at sword's reach",
                          [&] { return Distance(enemy->GetTransform().Position(), HeroAt()) < 2.1f; });
        EXPECT_FALSE(enemy->IsAwareOfAnEnemy());
        EXPECT_FALSE(enemy->onReactionTime);
        SwipeAcross();
        WaitUntil("he falls", [&] { return enemy->IsDead(); }, 2s);
    }

    /// Looses arrows at him until he falls, and answers how many.
    int ShootDown(const Ref<EnemyComponent>& enemy) {
        int arrows = 0;
        while (arrows < 5 && !enemy->IsDead()) {
            Shoot(enemy);
            ++arrows;
            Wait(0.15s);
            Screenshot("loosed");
            (void)world->RunUntil([&] { return enemy->IsDead(); }, 1.5s);
        }
        return arrows;
    }

    /// A place on the ground in view, some steps from the hero to one side of the enemy: not straight away, where
    /// the hero would turn his back to him.
    static std::optional<Vec3> AsideFrom(const Ref<EnemyComponent>& enemy) {
        const Vec3 away = Normalized(Flat(HeroAt() - enemy->GetTransform().Position()));
        for (const float turn : {90.0f, -90.0f, 120.0f, -120.0f}) {
            const Vec3 way = glm::angleAxis(glm::radians(turn), WORLD_UP) * away;
            for (const float steps : {4.0f, 3.0f}) {
                const Vec3 place = HeroAt() + way * steps;
                if (Reachable(place)) return place;
            }
        }
        return std::nullopt;
    }

    /// Whether the blow he has warned of is a move that no guard stops.
    static bool CannotBeBlocked(const Ref<EnemyComponent>& enemy) {
        const SpecialAttack::SpecialAttackCharacterData* move = Body(enemy).NextSpecialAttackSet();
        return move &&
               !SpecialAttack::SpecialAttacksManager::instance->CanSpecialAttackBeBlocked(move->specialAttackType);
    }

    /// Where the parry sign over him stands on the screen, while there is one that a finger reaches.
    static std::optional<Vec2> ParrySignOf(const Ref<EnemyComponent>& enemy) {
        for (const Ref<UIParryIcon>& icon : Scenes::FindAll<UIParryIcon>()) {
            if (!icon->targetToFollow || !icon->GetObject().IsActiveInHierarchy()) continue;
            bool his = false;
            for (Ref<SceneObject> at(icon->targetToFollow->GetObject()); at && !his; at = at->Parent()) {
                his = at == Ref<SceneObject>(enemy->GetObject());
            }
            const Ref<TouchBox> box = icon->GetObject().GetComponentInChildren<TouchBox>();
            if (!his || !box) continue;
            const Vec2 place = box->ScreenRect().Center();
            if (TouchBox::TopmostAt(place) == box) return place;
        }
        return std::nullopt;
    }

    /// Where the finger pulls the string to: back from him the way from the enemy, on the height of his hand, and
    /// far enough that the hand's own place beside him turns the aim little.
    static Vec3 PullPlace(const Ref<EnemyComponent>& enemy) {
        const Vec3 level(0, Sheet().rightHand->GetTransform().Position().y - HeroAt().y, 0);
        const Vec3 away = Normalized(Flat(HeroAt() - enemy->GetTransform().Position()));
        for (const float length : {4.0f, 3.0f}) {
            if (Reachable(HeroAt() + level + away * length)) return HeroAt() + level + away * length;
        }
        return HeroAt() + level + away * 2.5f;
    }
    /// Whether a finger can touch the place: in view, and under no widget.
    static bool Reachable(Vec3 point) {
        return Shown(point) && !TouchBox::TopmostAt(Vec2(Camera::Main()->WorldToScreenPoint(point)));
    }

    /// Presses a finger on him, which raises the bow, pulls it back away from the enemy until the bow is drawn and
    /// the aim is on him, and lets go. Where the camera would not show the pull, he first goes towards the enemy.
    void Shoot(const Ref<EnemyComponent>& enemy) {
        if (!Reachable(PullPlace(enemy))) {
            WalkTowardsUntil(enemy->GetObject(), "the bow can be drawn on him",
                             [&] { return Reachable(PullPlace(enemy)) && HoldOnHim(); });
        }
        // A press on him right after a tap on the ground would be the second tap of a double tap; one in the middle
        // of a blow, or of a bite, raises his guard instead, and lets the bow be.
        Wait(Duration(TouchMoveListener::INTERVAL_BETWEEN_SINGLE_TAPS + 0.05));
        Vec2 finger;
        for (int press = 0; press < 4 && !Hero().IsSetToPrepareLongRangeWeapon(); ++press) {
            WaitUntil("his hands are free", [] { return !Hero().IsInCombatAnimation() && HoldOnHim(); }, 3s);
            finger = *HoldOnHim();
            input->FingerDown(0, finger);
            if (world->RunUntil([] { return Hero().IsSetToPrepareLongRangeWeapon(); }, 1s)) break;
            input->FingerUp(0, finger);
            Wait(0.3s);
        }
        WaitUntil("he raises the bow", [] { return Hero().IsSetToPrepareLongRangeWeapon(); }, 0.1s);
        WaitUntil(
            "the bow is drawn on him",
            [&] {
                if (Reachable(PullPlace(enemy))) finger = glm::mix(finger, PlaceOf(PullPlace(enemy)), 0.25f);
                input->FingerMove(0, finger);
                return Hero().IsLongRangeWeaponReady() && Hero().IsLongRangeTargetOnSightAnEnemy();
            },
            3s);
        input->FingerUp(0, finger);
        world->RunFrames();
    }

    /// The road's patrol: the sentry cut down unseen, the spearman shot down as he comes.
    void ClearThePatrol() {
        WalkUpTheRoadUntil("the patrol is out", [] { return !Enemies().empty(); });
        const Ref<EnemyComponent> sentry = Nearest();
        CutDownFromBehind(sentry);
        WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 3s);
        const Ref<EnemyComponent> spearman = Nearest();
        WalkTowardsUntil(spearman->GetObject(), "the spearman notices him",
                         [&] { return spearman->onReactionTime || spearman->IsAwareOfAnEnemy(); });
        ShootDown(spearman);
        if (!spearman->IsDead()) throw std::runtime_error("the spearman still stands");
    }

    /// Keeps a guarding finger on him as the camera and the enemies move.
    void KeepGuard(std::optional<Vec2>& guard) {
        if (!guard) return;
        if (const std::optional<Vec2> hold = HoldOnHim()) {
            guard = hold;
            input->FingerMove(0, *guard);
        }
    }

    /// Lets the scene run a while, the guarding finger kept on him.
    void GuardFor(std::optional<Vec2>& guard, Duration duration) {
        (void)world->RunUntil(
            [&] {
                KeepGuard(guard);
                return false;
            },
            duration);
    }

    /// One look at the enemies' blows, and what the hero does against them: a move that no guard stops he springs
    /// aside from, with two taps on the ground; a blow that cannot be parried he takes on his guard, a finger on him
    /// until it is over, and presses again where it slipped; the sign over one that can he taps as it turns. Answers
    /// whether he did anything.
    bool Defend(const std::vector<Ref<EnemyComponent>>& enemies, std::optional<Vec2>& guard) {
        if (guard && !Hero().IsDefending()) {
            input->FingerUp(0, *guard);
            guard.reset();
        }
        const auto warned = [&](const auto& what) {
            return std::ranges::any_of(enemies, [&](const Ref<EnemyComponent>& enemy) {
                return !Fallen(enemy) && enemy->IsSetToAnAttackState() && what(enemy);
            });
        };
        const auto near = [](const Ref<EnemyComponent>& enemy, float distance) {
            return Distance(enemy->GetTransform().Position(), HeroAt()) < distance;
        };
        if (!guard && warned([](const Ref<EnemyComponent>& enemy) { return CannotBeBlocked(enemy); })) {
            for (const Ref<EnemyComponent>& enemy : enemies) {
                if (Fallen(enemy) || !enemy->IsSetToAnAttackState() || !CannotBeBlocked(enemy)) continue;
                if (!near(enemy, 4.5f) || Hero().IsDodging()) continue;
                if (const std::optional<Vec3> to = AsideFrom(enemy)) input->DoubleTap(PlaceOf(*to));
                break;
            }
            return true;
        }
        const bool unparryable = warned(
            [&](const Ref<EnemyComponent>& enemy) { return !enemy->CanReceiveAnyParryFromAttack() && near(enemy, 6); });
        const bool striking = std::ranges::any_of(
            enemies, [](const Ref<EnemyComponent>& enemy) { return !Fallen(enemy) && Body(enemy).IsAttacking(); });
        if (unparryable || (guard && striking)) {
            if (!guard) {
                guard = HoldOnHim();
                if (guard) input->FingerDown(0, *guard);
            }
            return true;
        }
        if (guard) {
            input->FingerUp(0, *guard);
            guard.reset();
            return true;
        }
        for (const Ref<EnemyComponent>& enemy : enemies) {
            if (Fallen(enemy) || !enemy->CanReceivePerfectParry() ||
                Sheet().CanParry(Ref<SceneObject>(enemy->GetObject()))) {
                continue;
            }
            if (const std::optional<Vec2> sign = ParrySignOf(enemy)) {
                input->Tap(*sign);
                return true;
            }
        }
        return false;
    }

    /// Cuts one that reels from a perfect parry, turning on him first; with only the archer left, leaves his stance
    /// and shoots him down.
    void Strike(const std::vector<Ref<EnemyComponent>>& enemies) {
        std::vector<Ref<EnemyComponent>> standing;
        std::ranges::copy_if(enemies, std::back_inserter(standing),
                             [](const Ref<EnemyComponent>& enemy) { return !Fallen(enemy); });
        const auto archers = std::ranges::partition(
            standing, [](const Ref<EnemyComponent>& enemy) { return !Body(enemy).HasLongRangeWeaponAvailable(); });
        if (archers.begin() == standing.begin()) {
            if (Sheet().HasLockTarget()) {
                input->Press(Key::C);
                WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 1s);
            }
            Screenshot("the archer is left");
            for (const Ref<EnemyComponent>& archer : standing) ShootDown(archer);
            return;
        }
        for (auto enemy = standing.begin(); enemy != archers.begin(); ++enemy) {
            if (!Body(*enemy).IsStunned() || Distance((*enemy)->GetTransform().Position(), HeroAt()) > 2.2f) continue;
            if (!Sheet().HasLockTargetOf(*enemy)) {
                TapOn(*enemy);
            } else if (Time::Now() - lastCut > 0.4) {
                input->Press(Key::E);
                lastCut = Time::Now();
            }
            return;
        }
    }
    double lastCut = -UNLIMITED;

    /// Cut down where the defeat window offers a revival charm, he spends one, as a player does rather than start the
    /// level again; answers whether he stands again.
    bool RiseByACharm() {
        if (!Sheet().IsDead() || !world->RunUntil([] { return Shows("Revival charms"); }, 5s)) return false;
        Screenshot("fallen");
        Tap("Choices/Continue");
        WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 3s);
        Wait(2s);
        return true;
    }

    /// Fights the group off, rising by a charm each time that he is cut down while he has one; throws if he falls for
    /// good.
    void FightOffOrFall(const std::vector<Ref<EnemyComponent>>& group, std::string_view where, Duration limit = 300s) {
        FightOff(group, limit);
        while (RiseByACharm()) FightOff(group, limit);
        if (Sheet().IsDead()) throw std::runtime_error(fmt::format("he fell {}", where));
    }

    /// Whether he knows of the hero, or is about to.
    static bool Alert(const Ref<EnemyComponent>& enemy) {
        return Fallen(enemy) || enemy->IsAwareOfAnEnemy() || enemy->onReactionTime;
    }

    /// How many are left of what a ready slot of the HUD holds: "Slot1" holds the rice balls and "Slot3" the tea.
    static int Supplies(std::string_view slot) {
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            const Ref<SceneObject> option = label->GetObject().Parent();
            const Ref<SceneObject> place = option ? option->Parent() : nullptr;
            const Ref<SceneObject> selector = place ? place->Parent() : nullptr;
            if (label->GetObject().name == "Count" && selector && place->name == slot &&
                selector->name == "ReadyItems" && label->GetObject().IsActiveInHierarchy()) {
                return label->text.empty() ? 0 : std::stoi(label->text);
            }
        }
        return 0;
    }

    /// Whether a tap there walks him towards it: one on the ground, or on whatever lies there, but on no figure, on
    /// nothing that he locks on to and on no shrine.
    static bool TapWalks(Vec3 point) {
        if (!Reachable(point)) return false;
        const Ray ray = Camera::Main()->ScreenPointToRay(PlaceOf(point));
        const std::optional<CastHit> hit = Physics::Raycast(ray, UNLIMITED, KavrelCollision::TappableLayers);
        if (!hit || Distance(Flat(hit->point), Flat(point)) > 1.5f) return false;
        const SceneObject& object = hit->GetObject();
        return !HasTag(object, Tags::Enemy) && !HasTag(object, Tags::Player) && !HasTag(object, Tags::HardObject) &&
               !HasTag(object, Tags::SmartObject);
    }

    /// A place that a tap walks him to on his way somewhere: far along the way, or a little to one side where a
    /// figure hides the ground, or else beside the place itself.
    static std::optional<Vec3> TapsTowards(Vec3 place) {
        const Vec3 way = Flat(place - HeroAt());
        for (float share = 0.9f; share > 0.1f; share -= 0.2f) {
            for (const float turn : {0.0f, 25.0f, -25.0f, 50.0f, -50.0f}) {
                const Vec3 point = HeroAt() + glm::angleAxis(glm::radians(turn), WORLD_UP) * way * share;
                if (TapWalks(point)) return point;
            }
        }
        for (int turn = 0; turn < 360; turn += 45) {
            const Vec3 aside = glm::angleAxis(glm::radians(static_cast<float>(turn)), WORLD_UP) * Vec3(0, 0, 1.6f);
            if (TapWalks(place + aside)) return place + aside;
        }
        return std::nullopt;
    }

    /// Turns on him: a tap on his figure where no sign covers it, or else the lock key, which finds the nearest.
    void LockOn(const Ref<EnemyComponent>& enemy) {
        for (const float height : {1.0f, 1.4f, 0.6f, 1.8f}) {
            const Vec3 place = enemy->GetTransform().Position() + Vec3(0, height, 0);
            if (Reachable(place)) {
                input->Tap(PlaceOf(place));
                return;
            }
        }
        input->Press(Key::Q);
    }

    /// Taps the Aioi road ahead of him as far as 12 m along its course, again and again until the condition holds;
    /// where the camera does not show the road ahead, a few steps its way or to one side of it.
    void FollowTheRoadUntil(std::string_view what, const std::function<bool()>& condition) {
        static const std::vector<Vec3> road{
            {-6, 0, -40},       {-6, 0, -1},        {-4.5f, 0, 16},     {1.8f, 0, 32},
            {8.1f, 0, 44},      {11.2f, 0, 56},     {12, 0, 66},        {9.8f, 0, 80.8f},
            {6.6f, 0, 89.8f},   {2.6f, 0, 98.8f},   {-1.5f, 0, 107.8f}, {-4.1f, 0, 116.8f},
            {-5.3f, 0, 125.9f}, {-5.2f, 0, 135.5f}, {-4.4f, 0, 146.9f}, {-4, 0, 160}};
        FollowTheWayUntil(road, what, condition);
    }

    /// The same along any way, given by the corners of its course.
    void FollowTheWayUntil(const std::vector<Vec3>& road, std::string_view what,
                           const std::function<bool()>& condition) {
        for (int step = 0; step < 60 && !condition(); ++step) {
            // The point of the road nearest him, and the one 12 m on from there.
            std::size_t leg = 0;
            Vec3 onRoad = road[0];
            for (std::size_t i = 0; i + 1 < road.size(); ++i) {
                const Vec3 along = road[i + 1] - road[i];
                const float share = std::clamp(Dot(HeroAt() - road[i], along) / Dot(along, along), 0.0f, 1.0f);
                const Vec3 point = road[i] + along * share;
                if (Distance(Flat(point), Flat(HeroAt())) < Distance(Flat(onRoad), Flat(HeroAt()))) {
                    leg = i;
                    onRoad = point;
                }
            }
            Vec3 ahead = onRoad;
            float left = 12;
            for (std::size_t i = leg + 1; i < road.size() && left > 0; ++i) {
                const float length = Distance(ahead, road[i]);
                const Vec3 next = length <= left ? road[i] : ahead + (road[i] - ahead) * (left / length);
                left -= std::min(length, left);
                ahead = next;
            }
            std::optional<Vec3> target;
            for (float share = 1; share > 0.2f && !target; share -= 0.2f) {
                if (WalksThere(onRoad + (ahead - onRoad) * share)) target = onRoad + (ahead - onRoad) * share;
            }
            const Vec3 way = Normalized(Flat(ahead - HeroAt()));
            // A step as near his way as the camera shows, where nothing stands between him and it.
            const auto open = [&](Vec3 place) {
                const std::optional<NavPath> path = Navigation::FindPath(HeroAt(), place);
                return path && path->isComplete && Distance(Flat(path->corners.back()), Flat(place)) < 1;
            };
            for (const float turn : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
                for (const float length : {6.0f, 3.0f}) {
                    const Vec3 place = HeroAt() + glm::angleAxis(glm::radians(turn), WORLD_UP) * way * length;
                    if (!target && WalksThere(place) && open(place)) target = place;
                }
            }
            // With the way out of the camera's view, he walks a moment to the side where it lies, as the stick
            // walks him, so that he turns towards it and the camera with him.
            if (!target) {
                const Vec3 look = Normalized(Flat(Camera::Main()->GetTransform().Forward()));
                input->Hold(glm::cross(look, way).y > 0 ? Key::D : Key::A, 0.5s);
            }
            if (target) TapToWalk(*target);
            if (world->RunUntil(condition, 2s)) return;
        }
        WaitUntil(what, condition, 1s);
    }

    /// Fights the group until none of them stands, or the hero falls, as a player does. He goes to them while none
    /// has seen him. Each turn he parries, guards or springs aside from what they warn of (`Defend`), eats a rice
    /// ball when he is down to less than half his health, drinks tea when his Ki runs low, and with two at his
    /// sword's reach calls the Tiger's slice, which cuts those beside the one he strikes. Otherwise he cuts the
    /// nearest at reach, a swordsman before an archer, and where none comes near, he runs down an archer, or the
    /// nearest.
    void FightOff(const std::vector<Ref<EnemyComponent>>& group, Duration limit = 300s) {
        const auto distance = [](const Ref<EnemyComponent>& enemy) {
            return Distance(enemy->GetTransform().Position(), HeroAt());
        };
        const auto isArcher = [](const Ref<EnemyComponent>& enemy) {
            return Body(enemy).HasLongRangeWeaponAvailable();
        };
        std::optional<Vec2> guard;
        double lastBite = -UNLIMITED;
        double lastPower = -UNLIMITED;
        const double until = Time::Now() + std::chrono::duration<double>(limit).count();
        while (!Sheet().IsDead() && Time::Now() < until) {
            std::vector<Ref<EnemyComponent>> standing;
            std::ranges::copy_if(group, std::back_inserter(standing), std::not_fn(Fallen));
            if (standing.empty()) break;
            std::ranges::sort(standing, {}, distance);
            if (std::ranges::none_of(standing, Alert)) {
                WalkTowardsUntil(standing.front()->GetObject(), "he is seen",
                                 [&] { return std::ranges::any_of(standing, Alert); });
                continue;
            }
            GuardFor(guard, 0.1s);
            if (Defend(standing, guard)) continue;
            if (Time::Now() - lastBite > 1.5) {
                const char* slot = Sheet().health < Sheet().totalHealth * 0.45f && Supplies("Slot1") > 0 ? "Slot1"
                                   : Sheet().ki < 25 && Supplies("Slot3") > 0                            ? "Slot3"
                                                                                                         : nullptr;
                if (slot) {
                    Tap(fmt::format("ReadyItems/{}/Option", slot));
                    lastBite = Time::Now();
                    continue;
                }
            }
            const auto atReach = [&](const Ref<EnemyComponent>& enemy) { return distance(enemy) < 2.2f; };
            const auto swordsAtReach = std::ranges::count_if(
                standing, [&](const Ref<EnemyComponent>& enemy) { return atReach(enemy) && !isArcher(enemy); });
            const auto foe = std::ranges::find_if(standing, [&](const Ref<EnemyComponent>& enemy) {
                return atReach(enemy) && (!isArcher(enemy) || swordsAtReach == 0);
            });
            if (foe == standing.end()) {
                const bool comes = std::ranges::any_of(standing, [&](const Ref<EnemyComponent>& enemy) {
                    return !isArcher(enemy) && distance(enemy) < 5;
                });
                if (comes) continue;
                const auto archer = std::ranges::find_if(standing, isArcher);
                const Ref<EnemyComponent> target = archer != standing.end() ? *archer : standing.front();
                if (const std::optional<Vec3> to = TapsTowards(target->GetTransform().Position())) {
                    input->Tap(PlaceOf(*to));
                }
                (void)world->RunUntil([&] { return atReach(target); }, 0.5s);
                continue;
            }
            if (!Sheet().HasLockTarget()) {
                input->Press(Key::Q);
            } else if (swordsAtReach >= 2 && Sheet().ki > 50 && Time::Now() - lastPower > 12) {
                Tap("KiPowers/Slot0/Option");
                lastPower = Time::Now();
            } else if (!Sheet().HasLockTargetOf(*foe)) {
                LockOn(*foe);
            } else if (Time::Now() - lastCut > 0.4) {
                input->Press(Key::E);
                lastCut = Time::Now();
            }
        }
        if (guard) input->FingerUp(0, *guard);
    }
};

/// What the camp's enemies do as the fight goes: a turn is a warned blow or a bow raised, and the wait is the time
/// from his last turn, or from the start, to his next, or to his fall.
struct CampWatch {
    struct Turns {
        int count = 0;
        bool on = false;
        bool fallen = false;
        double last = 0;
        double longestWait = 0;  // seconds
    };

    explicit CampWatch(std::vector<Ref<EnemyComponent>> watched)
        : enemies(std::move(watched)),
          turns(enemies.size(), Turns{.last = Time::Now()}),
          tactic(*std::ranges::find(AIManager::instance->tacticsStack, AIManager::instance->initialTactic,
                                    &AIManager::CombatTactic::TacticName)) {}

    void Look() {
        int striking = 0;
        atReach = 0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            Turns& his = turns[i];
            if (his.fallen) continue;
            const Ref<EnemyComponent>& enemy = enemies[i];
            const bool fallen = !enemy || enemy->IsDead();
            const bool on =
                !fallen && (enemy->IsSetToAnAttackState() ||
                            enemy->GetComponent<CharacterBaseController>()->IsSetToPrepareLongRangeWeapon());
            if ((on && !his.on) || fallen) {
                his.longestWait = std::max(his.longestWait, Time::Now() - his.last);
                his.last = Time::Now();
                his.count += on;
            }
            his.on = on;
            his.fallen = fallen;
            if (fallen) continue;
            striking += enemy->GetComponent<CharacterBaseController>()->IsAttacking();
            atReach += enemy->authorizedToMeleeDistance;
        }
        mostStriking = std::max(mostStriking, striking);
        mostAtReach = std::max(mostAtReach, atReach);
    }

    int Standing() const { return static_cast<int>(std::ranges::count(turns, false, &Turns::fallen)); }
    int AtReach() const { return atReach; }
    bool AllHadTurns(int least) const {
        return std::ranges::all_of(turns, [&](const Turns& his) { return his.count >= least; });
    }
    /// The most that the tactic ever sends at once: the last number of attackers that it gives a weight.
    int MostTogether() const {
        const float weights[] = {tactic.x1SingleAttack, tactic.x2SyncAttacks, tactic.x3SyncAttacks,
                                 tactic.x4SyncAttacks};
        int most = 1;
        for (int count = 1; count <= 4; ++count) {
            if (weights[count - 1] > 0) most = count;
        }
        return most;
    }

    std::vector<Ref<EnemyComponent>> enemies;
    std::vector<Turns> turns;
    const AIManager::CombatTactic& tactic;
    int atReach = 0;
    int mostStriking = 0;
    int mostAtReach = 0;
};
