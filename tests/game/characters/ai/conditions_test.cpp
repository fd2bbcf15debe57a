#include "engine/behaviour/behaviour_tree.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/enemy_component.h"
#include "game/input_camera/hero_field.h"
#include "support/world_test.h"

namespace {

/// Two bandits whose trees write down whether a condition holds for them; the hero stands at the centre.
class TreeConditionsTest : public WorldTest {
protected:
    void Load(std::string_view condition) {
        world.AddFile("trees/condition_probe.xml", fmt::format(R"(
            <Tree>
              <Variables><Bool name="holds"/></Variables>
              <Priority>
                <When>{}<SetBool variable="$holds" value="true"/></When>
                <SetBool variable="$holds" value="false"/>
              </Priority>
            </Tree>)",
                                                               condition));
        world.LoadObjects(fmt::format(R"({}{}
            <Object name="AI">
              <AIManager initialTactic="DEFAULT"><tacticsStack><Tactic tacticName="DEFAULT" x1SingleAttack="1"/></tacticsStack></AIManager>
            </Object>
            <Object name="Near" tag="Enemy" position="0 0 3">
              <EnemyComponent totalHealth="100" health="100"/><BehaviourTree tree="condition_probe"/>
            </Object>
            <Object name="Far" tag="Enemy" position="0 0 30">
              <EnemyComponent totalHealth="100" health="100"/><BehaviourTree tree="condition_probe"/>
            </Object>)",
                                      HERO_FIELD, HERO));
        world.RunFrames(2);
    }

    bool Holds(std::string_view bandit) {
        world.RunFrames();
        return std::get<bool>(*ComponentAt<BehaviourTree>(bandit).FindVariable("holds"));
    }
};

TEST_F(TreeConditionsTest, ARangeOfItsOwnIsMeasuredToTheHero) {
    Load(R"(<InCustomRange custonRange="5"/>)");
    EXPECT_TRUE(Holds("Near"));
    EXPECT_FALSE(Holds("Far"));
}

TEST_F(TreeConditionsTest, ADuelHoldsBackEveryoneButTheDuellist) {
    Load("<IsDuelModeActive/>");
    EXPECT_FALSE(Holds("Near"));
    EXPECT_FALSE(Holds("Far"));
    AIManager::instance->StartDuel(Ref<EnemyComponent>(ComponentAt<EnemyComponent>("Near")));
    EXPECT_FALSE(Holds("Near"));
    EXPECT_TRUE(Holds("Far"));
    AIManager::instance->StopDuel();
    EXPECT_FALSE(Holds("Far"));
}

}  // namespace
