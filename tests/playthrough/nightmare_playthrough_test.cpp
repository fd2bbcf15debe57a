#include <fstream>

#include "playthrough/hollow_dream.h"

namespace {

/// A hero of the dream's own level, four, come from Shiso Fort with what a new game packs.
constexpr std::string_view DREAMER = R"(<RootData>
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

class NightmarePlaythrough : public HollowDream {};

TEST_F(NightmarePlaythrough, ThroughTheDreamPastItsShrinesAndOneDrowningToYomeiAndOnToTheLordsWaking) {
    std::ofstream(saveFolder.Path() + "/StateData.xml") << DREAMER;
    // The seed of the dream's fights; another plays them with the foes' other choices: KAVRELON_FIGHT_SEED=13.
    const char* seed = std::getenv("KAVRELON_FIGHT_SEED");
    Launch(fmt::format("--scene Level_X1_Nightmare --seed {}", seed ? seed : "7"));
    WaitForScene("Level_X1_Nightmare", 30s);
    Wait(1.5s);
    Screenshot("the waking shore");

    ThroughTheFieldOfTheFallen();

    // In the Narrows he wades into the red pool beside the way, and its depth takes him; he wakes again at once at
    // the field's shrine, the last that he lit.
    FollowTheDreamUntil("he comes into the Narrows", [] { return HeroAt().z > 4; });
    Screenshot("the narrows");
    WaitUntil("he stops", [] { return Hero().IsStopped(); });
    for (int step = 0; step < 6 && !Sheet().IsDead(); ++step) {
        // Out on the water east of him, as far as the camera shows it.
        std::optional<Vec3> pool;
        for (const float ahead : {2.0f, 5.0f, 8.0f, 0.0f}) {
            for (const float aside : {6.0f, 5.0f, 4.0f}) {
                const Vec3 place{HeroAt().x + aside, -0.3f, HeroAt().z + ahead};
                if (!pool && Reachable(place)) pool = place;
            }
        }
        if (pool) input->Tap(PlaceOf(*pool));
        (void)world->RunUntil([] { return Sheet().IsDead(); }, 3s);
    }
    WaitUntil("the water takes him", [] { return Sheet().IsDead(); }, 1s);
    Screenshot("drowned");
    EXPECT_FALSE(Shows("Revival charms")) << "the dream restarts him by itself";
    WaitUntil("he wakes again", [] { return !Sheet().IsDead(); }, 8s);
    Wait(1.5s);
    Screenshot("back at the field's shrine");
    const Transform& revive = *CheckPointsManager::instance->GetCurrentCheckPoint()->GetReviveTransformReference();
    EXPECT_LT(Distance(HeroAt(), revive.Position()), 1);
    EXPECT_EQ(LastLit(), "Shrine1");

    OnToTheHollow();
    DefeatYomei();
    WatchTheLordWake();
}

}  // namespace
