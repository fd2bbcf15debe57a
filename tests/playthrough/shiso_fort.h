#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/level_objects/areas/restricted_area_component.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/gates/pressure_plate_component.h"
#include "game/level_objects/scenery/posed_figures.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "playthrough/road_fight.h"

/// Shiso Fort from its track to Gorozan's tent, by taps and keys alone. Each stage begins where the one before it
/// ends.
class ShisoFort : public virtual RoadFight {
protected:
    static Vec3 At(std::string_view path) { return Scenes::FindObject(path)->GetTransform().Position(); }
    static bool IsOpen(std::string_view gate) {
        return Scenes::FindObject(gate)->GetComponent<GateComponent>()->isOpen();
    }
    static bool IsPressed(std::string_view plate) {
        return Scenes::FindObject(plate)->GetComponent<PressurePlateComponent>()->isActivate;
    }
    static std::vector<Ref<EnemyComponent>> Group(std::initializer_list<std::string_view> names) {
        std::vector<Ref<EnemyComponent>> group;
        for (const std::string_view name : names)
            group.push_back(Scenes::FindObject(name)->GetComponent<EnemyComponent>());
        return group;
    }

    /// Taps the place itself when it is in view and a tap there walks him, or else the way towards it, again and
    /// again until the condition holds.
    void WalkOntoUntil(Vec3 place, std::string_view what, const std::function<bool()>& condition) {
        for (int step = 0; step < 40 && !condition(); ++step) {
            if (InAScene()) {
                (void)world->RunUntil(condition, 1s);
                continue;
            }
            if (TapWalks(place)) {
                TapToWalk(place);
            } else if (const std::optional<Vec3> towards = TapsTowards(place)) {
                TapToWalk(*towards);
            }
            if (world->RunUntil(condition, 2s)) return;
        }
        WaitUntil(what, condition, 1s);
    }
    /// Walks on through the points in turn, to within a step of each.
    void WalkBy(std::initializer_list<Vec3> points) {
        for (const Vec3 point : points) {
            WalkOntoUntil(point, fmt::format("he reaches {} {}", point.x, point.z),
                          [&] { return Distance(Flat(HeroAt()), Flat(point)) < 1.5f; });
        }
    }

    /// Up the track past the shrine, which lights.
    void UpTheTrack() {
        WalkBy({{0, 0, -64}});
        EXPECT_EQ(CheckPointsManager::instance->GetCurrentCheckPoint()->GetName(), "ShrineTrack");
    }

    /// From the goat path below the fort's front, the stone before the front gate: stood on, it opens the gate.
    void OpenTheFrontGate() {
        WalkBy({{6, 0, -56}});
        EXPECT_FALSE(IsOpen("FrontGate"));
        WalkOntoUntil(At("FrontPlate"), "he stands on the stone", [] { return IsPressed("FrontPlate"); });
        WaitUntil("the front gate opens", [] { return IsOpen("FrontGate"); }, 3s);
        Wait(1s);
        Screenshot("the front gate opens");
    }

    /// Through the front gate to the victory window in Gorozan's tent.
    void StormTheFort() {
        IntoTheRing();
        const std::vector<Ref<EnemyComponent>> chief = Group({"Gorozan", "RingGuardA", "RingGuardB"});
        FightOffOrFall(chief, "in the ring", 400s);
        Screenshot("gorozan falls");

        // The tent's gate opens, and in the tent the level is won.
        WaitUntil("the tent's gate opens", [] { return IsOpen("EnclosureGate"); }, 4s);
        WalkOntoUntil(At("Exit"), "the victory window shows", [] { return Shows("Victory"); });
        WaitForTheStars();
    }

    /// Through the front gate, the yards and the rock garden to the ring, where Gorozan calls out to him.
    void IntoTheRing() {
        // The outer yard's three guards; with the last of them down the gate to the middle yard swings open.
        const std::vector<Ref<EnemyComponent>> guards = Group({"GuardA", "GuardB", "GuardC"});
        WalkBy({{0, 0, -38}});
        FightOffOrFall(guards, "in the outer yard");
        Screenshot("the yard won");
        WaitUntil("the guards' gate opens", [] { return IsOpen("GuardsGate"); }, 3s);

        // The captives by the postern: he cuts them loose, they rise and thank him, and the old man lifts its bar.
        WalkBy({{0, 0, -5}});
        WalkTowardsUntil(*Scenes::FindObject("Captives/Yohei"), "he comes up to the captives",
                         [] { return InAScene(); });
        WaitForText("Hold still. I will cut you loose.");
        Screenshot("the captives");
        WaitForText("Thank you, samurai!", 10s);
        Screenshot("freed");
        TapThroughTheScene();
        EXPECT_TRUE(
            Scenes::FindObject("Captives/Yohei")->GetComponent<Animator>()->GetBool(HostageNpcAnimation::IS_SAVED));
        EXPECT_FALSE(Scenes::FindObject("Postern/Bar")) << "the postern is barred";

        // Through the postern into the rock garden, where he slides the stones onto their marks: three times on the
        // west plate and once on the east one. The chief's gate opens.
        WalkBy({{4.5f, 0, -3}, {8, 0, -3}});
        const Vec3 off = At("RockPuzzle/PlateWest") + Vec3(4, 0, 1.5f);
        for (const char* plate :
             {"RockPuzzle/PlateWest", "RockPuzzle/PlateWest", "RockPuzzle/PlateWest", "RockPuzzle/PlateEast"}) {
            WalkOntoUntil(At(plate), "he stands on the plate", [&] { return IsPressed(plate); });
            WalkOntoUntil(off, "he steps off it", [&] { return !IsPressed(plate); });
            Wait(1s);
        }
        Screenshot("the stones home");
        WaitUntil("the chief's gate opens", [] { return IsOpen("ChiefGate"); }, 3s);

        // Through it, past the shrine inside, which lights, to the ring, where Gorozan calls out and fights among his
        // cheering men with his two guards.
        WalkBy({{12, 0, 14}, {12, 0, 22}, {8, 0, 27}});
        EXPECT_EQ(CheckPointsManager::instance->GetCurrentCheckPoint()->GetName(), "ShrineRing");
        WaitForText("stray comes for his lantern", 8s);
        Screenshot("the ring");
    }

    /// Past the victory window, the fort's fall told on the scroll, and into the dream that comes next.
    void ReadTheScroll() {
        ContinueFromTheVictory();
        WaitForScene("Cutscene_4_Nightmare", 20s);
        for (const char* words : {"black banners came down", "promised me a kingdom", "dark as a stone"}) {
            WaitForText(words);
            Wait(0.5s);
            Screenshot("slide");
            TapText("Next");
        }
        WaitForScene("Cutscene", 20s);
        WaitForText("Game Ready!", 30s);
        TapText("Skip");
        WaitForScene("Level_X1_Nightmare", 20s);
    }
};
