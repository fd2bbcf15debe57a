#pragma once

#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "playthrough/road_fight.h"

/// The Aioi road, from the map's first road to its shrine gate: the patrol, the camp where Hana is freed, the grove and
/// the clearing. Each stage begins where the one before it ends.
class AioiRoad : public virtual RoadFight {
protected:
    /// Whether the save remembers Hana's rescue.
    static bool HanaFreed() { return std::ranges::count(Saved().activeEvents, std::string("Event_40")) == 1; }

    /// Past the patrol to the last bend before the shrine, short of its passage across the road, and he prays.
    void PrayAtTheRoadShrine() {
        ClearThePatrol();
        WalkUpTheRoadUntil("he comes round the last bend", [] { return HeroAt().z > -56; });
        WalkTowardsUntil(*Scenes::FindObject("ShrineRoad"), "he nears the shrine", [] { return HeroAt().z > -50; });
        WaitUntil("he stops", [] { return Hero().IsStopped(); });
        Tap(Vec3{-10.5f, 1.2f, -44});
        WaitForText("Checkpoint reached", 8s);
        Screenshot("praying");
        EXPECT_EQ(CheckPointsManager::instance->GetCurrentCheckPoint()->GetName(), "ShrineRoad");
    }

    /// On to the camp, whose five come out as he nears it, and they are fought off as a player does.
    void FightTheCamp() {
        FollowTheRoadUntil("the camp's five are there", [] { return Enemies().size() >= 5; });
        FightOffOrFall(Enemies(), "in the camp");
        Screenshot("the camp won");
    }

    /// Hana, bound to a stake by the west tents, calls out; he goes up to her and cuts her loose, and she tells him,
    /// in bubbles and in the framed panel, that Gorozan took the lantern over the pass. Then he is the player's again,
    /// and the save remembers her rescue.
    void FreeHana() {
        const SceneObject& hana = *Scenes::FindObject("Hana");
        WalkTowardsUntil(hana, "he comes up to Hana", [] { return InAScene(); });
        WaitForText("Hold still. I will cut you loose.");
        Screenshot("the rescue");
        WaitForText("I kept the Dawn Lantern's flame", 20s);
        Screenshot("hana");
        EXPECT_FALSE(Scenes::FindObject("HanaBonds/Captive/Rope"));
        TapThroughTheScene();
        EXPECT_TRUE(HanaFreed());
    }

    /// On up the road past the shrine in the grove, which lights and heals him, to the clearing, where five step out
    /// of the trees around him; and on over the fields to the shrine gate at the end of the road. The victory window
    /// counts up the bandits' star among those he won, and the experience of the road.
    void OnToTheShrineGate() {
        const float healthBeforeTheGrove = Sheet().health;
        FollowTheRoadUntil("he passes the grove's shrine", [] {
            return CheckPointsManager::instance->GetCurrentCheckPoint()->GetName() == "ShrineGrove";
        });
        Screenshot("the grove's shrine");
        EXPECT_GE(Sheet().health, std::min(Sheet().totalHealth, healthBeforeTheGrove + 100));
        FollowTheRoadUntil("the clearing's five step out", [] { return Enemies().size() >= 5; });
        Screenshot("the clearing");
        FightOffOrFall(Enemies(), "in the clearing");
        FollowTheRoadUntil("he reaches the shrine gate", [] { return Shows("Victory"); });
        WaitForTheStars();
        EXPECT_TRUE(Shows("Defeat the twelve bandits of the road"));
        EXPECT_TRUE(Shows("Total experience"));
        const Ref<SceneObject> firstStar = Scenes::FindObject("Stars/Star0/Lit");
        EXPECT_TRUE(firstStar && firstStar->IsActiveInHierarchy());
    }
};
