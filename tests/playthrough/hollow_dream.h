#pragma once

#include "engine/ui/picture.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/routes/fx_checkpoints.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "playthrough/road_fight.h"

/// The Hollow Dream, by a player's hands, from its shore to the lord's waking. Each stage begins where the one before
/// it ends.
class HollowDream : public virtual RoadFight {
protected:
    /// A hero of the dream's own level, four, come from Shiso Fort with what a new game packs.
    static constexpr std::string_view DREAMER = R"(<RootData>
  <RootPersistenceManager>
    <isDefaultStateData>False</isDefaultStateData>
    <persistenceStateDataVersion>1</persistenceStateDataVersion>
    <gameVersionFirstDigit>1</gameVersionFirstDigit>
    <gameVersionSecondDigit>4</gameVersionSecondDigit>
    <gameVersionThirdDigit>5</gameVersionThirdDigit>
  </RootPersistenceManager>
  <RootGameManager>
    <totalExperience>41000</totalExperience>
    <level>4</level>
    <mon>420</mon>
    <currentKi>100</currentKi>
  </RootGameManager>
  <RootBackpack>
    <Item><Id>C_Charm_Ressurect</Id><Quantity>1</Quantity></Item>
  </RootBackpack>
  <RootEquipment>
    <Item><Id>W_Katana</Id><Quantity>1</Quantity></Item>
    <Item><Id>W_Yumi</Id><Quantity>1</Quantity></Item>
    <Item><Id>W_Wakizashi</Id><Quantity>1</Quantity></Item>
    <Item><Id>M_Arrows</Id><Quantity>20</Quantity></Item>
    <Item><Id>C_Onigiri</Id><Quantity>5</Quantity></Item>
    <Item><Id>C_Bandage</Id><Quantity>2</Quantity></Item>
    <Item><Id>C_Green_Tea</Id><Quantity>2</Quantity></Item>
  </RootEquipment>
  <RootKiPowers>
    <KiPower><Id>TigerSlice</Id><Level>1</Level></KiPower>
    <KiPower><Id>KoiStrenght</Id><Level>1</Level></KiPower>
    <EquipedKiPower>TigerSlice</EquipedKiPower>
    <EquipedKiPower>KoiStrenght</EquipedKiPower>
    <EquipedKiPower>None</EquipedKiPower>
    <EquipedKiPower>None</EquipedKiPower>
  </RootKiPowers>
  <RootWorldMap>
    <currentMapPoint>Level_003</currentMapPoint>
    <nextMapPoint>Level_X1_Nightmare</nextMapPoint>
    <MapPoint><gameState>Level_A_ZudCastle</gameState><mapPointState>Open</mapPointState><replay>1</replay></MapPoint>
    <MapPoint><gameState>Level_001</gameState><mapPointState>Open</mapPointState><replay>1</replay></MapPoint>
    <MapPoint><gameState>Level_002</gameState><mapPointState>Open</mapPointState><replay>1</replay></MapPoint>
    <MapPoint><gameState>Level_003</gameState><mapPointState>Open</mapPointState><replay>1</replay></MapPoint>
    <MapPoint><gameState>Level_X1_Nightmare</gameState><mapPointState>Open</mapPointState></MapPoint>
  </RootWorldMap>
  <RootOptionsManager>
    <currentMasterVolume>1</currentMasterVolume>
  </RootOptionsManager>
</RootData>)";

    /// The corners of the way, from the shore to the Moon Gate's exit.
    static const std::vector<Vec3>& Way() {
        static const std::vector<Vec3> way{{0, 0, -118.5f}, {0, 0, -104},   {1.2f, 0, -86}, {-1.2f, 0, -66},
                                           {0, 0, -44},     {0.5f, 0, -30}, {-1, 0, -14},   {-0.5f, 0, 0},
                                           {-1, 0, 14},     {0, 0, 26},     {-1, 0, 34},    {0, 0, 44},
                                           {0, 0, 53},      {0, 0, 64},     {0, 0, 76},     {0, 0, 90}};
        return way;
    }
    void FollowTheDreamUntil(std::string_view what, const std::function<bool()>& condition) {
        FollowTheWayUntil(Way(), what, condition);
    }

    static std::string LastLit() {
        const Ref<SmartObjects::CheckPoint> current = CheckPointsManager::instance->GetCurrentCheckPoint();
        return current ? current->GetName() : "";
    }
    /// How strong the veil over the screen is now.
    static float Veil() {
        const Ref<Picture> veil = Ui::UIManager::instance->nightmareTexture;
        return veil->GetObject().IsActive() ? veil->material->GetFloat("_Intensity") : 0;
    }
    static bool GateOpen() { return Scenes::FindObject("MoonGate")->GetComponent<GateComponent>()->isOpen(); }
    static bool Standing(std::string_view path) {
        const Ref<SceneObject> object = Scenes::FindObject(path);
        const Ref<EnemyComponent> enemy = object ? object->GetComponent<EnemyComponent>() : nullptr;
        return enemy && object->IsActiveInHierarchy() && !enemy->IsDead();
    }

    /// The foes that stand within 25 m of him: Yomei waits far off, and its sleepers lie until they rise.
    static std::vector<Ref<EnemyComponent>> Nearby() {
        std::vector<Ref<EnemyComponent>> near = Enemies();
        std::erase_if(near, [](const Ref<EnemyComponent>& enemy) {
            return !enemy->GetObject().IsActiveInHierarchy() ||
                   Distance(enemy->GetTransform().Position(), HeroAt()) > 25;
        });
        return near;
    }

    /// Fights whoever stands near him, gathered again and again, since more may rise as the fight goes.
    void FightUntil(std::string_view what, const std::function<bool()>& done) {
        for (int round = 0; round < 200 && !done() && !Sheet().IsDead(); ++round) {
            const std::vector<Ref<EnemyComponent>> near = Nearby();
            if (near.empty()) {
                Wait(0.5s);
                continue;
            }
            FightOff(near, 1.5s);
        }
        if (Sheet().IsDead()) throw std::runtime_error(fmt::format("he fell before {}", what));
        WaitUntil(what, done, 1s);
    }

    /// From the waking shore past its shrine, where the dream's veil comes over the screen, over the Causeway of
    /// Gates to the field's shrine, where it deepens; among the fallen, three of them rise pale and bar the way.
    void ThroughTheFieldOfTheFallen() {
        FollowTheDreamUntil("he lights the shore's shrine", [] { return LastLit() == "Shrine0"; });
        Wait(0.3s);
        Screenshot("the first shrine");
        WaitForText("Checkpoint reached", 5s);
        EXPECT_GT(Veil(), 0.1f);

        FollowTheDreamUntil("he crosses the causeway", [] { return HeroAt().z > -80; });
        Screenshot("the causeway of gates");
        FollowTheDreamUntil("he lights the field's shrine", [] { return LastLit() == "Shrine1"; });
        veilAtTheField = Veil();
        EXPECT_GT(veilAtTheField, 0.15f);

        FollowTheDreamUntil("the field's dead rise", [] { return Nearby().size() >= 3; });
        Screenshot("the risen");
        FightOff(Nearby());
        if (Sheet().IsDead()) throw std::runtime_error("he fell in the field");
        Screenshot("the field won");
    }

    /// Along the Narrows, keeping to the way, to the landing, where three more rise, one of them great; the last
    /// shrine heals him before the Hollow, and the veil is near its deepest there.
    void OnToTheHollow() {
        FollowTheDreamUntil("the landing's dead rise", [] { return Nearby().size() >= 3 && HeroAt().z > 15; });
        Screenshot("the landing");
        FightOff(Nearby());
        if (Sheet().IsDead()) throw std::runtime_error("he fell on the landing");

        FollowTheDreamUntil("he lights the last shrine", [] { return LastLit() == "Shrine2"; });
        Wait(1s);
        EXPECT_EQ(Sheet().health, Sheet().totalHealth);
        EXPECT_GT(Veil(), veilAtTheField);
        FollowTheDreamUntil("he comes into the Hollow", [] { return HeroAt().z > 55; });
        Screenshot("yomei");
    }

    /// Yomei; half beaten, it calls up the two dead beside it, and the gate stays shut until all three have fallen.
    /// Through the gate to the victory window.
    void DefeatYomei() {
        FightUntil("Yomei calls the fallen", [] { return Shows("Rise, my sleepers"); });
        Screenshot("the sleepers rise");
        EXPECT_TRUE(Standing("Minions/West") && Standing("Minions/East"));
        EXPECT_FALSE(GateOpen());
        FightUntil("Yomei and its sleepers fall",
                   [] { return !Standing("Yomei") && !Standing("Minions/West") && !Standing("Minions/East"); });
        WaitUntil("the Moon Gate opens", GateOpen, 3s);
        Wait(1.5s);
        Screenshot("the moon gate opens");
        FollowTheDreamUntil("he walks out of the dream", [] { return Shows("Victory"); });
        WaitForTheStars();
        EXPECT_TRUE(Shows("Bosses vanquished"));
    }

    /// Past the victory window, the flame's homecoming and the lord's waking, told slide by slide, and his talk with
    /// Renzo, after which the castle goes on.
    void WatchTheLordWake() {
        ContinueFromTheVictory();
        WaitForScene("Cutscene", 20s);
        for (const char* words :
             {"Renzo cut in the dream", "the lantern took it", "I dreamed that you came back", "morning in Kavrelon"}) {
            WaitForText(words, 30s);
            Wait(1s);
            Screenshot("homecoming");
        }
        WaitForScene("Cutscene_2_Awakening", 40s);
        for (const char* words :
             {"I dreamed of a long night", "The lantern burns again", "in your own hands",
              "between the light and the wind", "stand a while longer", "found my sword again", "Oume has the map"}) {
            WaitForText(words);
            Wait(0.5s);
            Screenshot("the lord awake");
            Tap("Tap");
        }
        WaitForScene("Level_A_ZudCastle", 20s);
    }

    float veilAtTheField = 0;
};
