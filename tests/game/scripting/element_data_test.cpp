/*
 * Checks how an entry finds methods on a component by name, which of them it offers and what it
 * passes when it calls them. A Gong component writes down each call it receives, so a test
 * compares that record and the logged errors with what it expects. Two kinds of entry sit on the
 * same component: one also reaches private operations and passes the trigger object, the other
 * keeps to public ones and uses the stored arguments.
 */
#include "game/scripting/element_data.h"

#include "support/world_test.h"

namespace {

using Texts = std::vector<std::string>;

enum class Pitch { Low, High };

struct Gong : Component {
    // Say is private, which tells the two kinds of entry apart. The operation named CallMethod is
    // a decoy that also leads to Say and must stay out of both method lists.
    static void Describe(Type<Gong>& type) {
        type.Operation("Greet", &Gong::Greet).ParameterNames({"visitor"});
        type.Operation("Say", &Gong::Say).Private();
        type.Operation("Ring", &Gong::Ring);
        type.Operation("CallMethod", &Gong::Say);
        type.Field("onContact", &Gong::onContact);
        type.Field("onStart", &Gong::onStart);
    }

    void Greet(Ref<SceneObject> visitor) { heard.push_back(visitor->name); }
    void Say(const std::string& words) { heard.push_back(words); }
    void Ring(int times, float force, Pitch pitch) {
        heard.push_back(fmt::format("{} {} {}", times, force, EnumName(pitch)));
    }

    ElementData onContact;
    ElementDataOnlyPublic onStart;
    Texts heard;
};

class ElementDataTest : public WorldTest {
protected:
    Ref<Gong> Load(std::string_view entry) {
        // The type is registered before the scene text that names it is read.
        Service<TypeRegistry>().Add<Gong>();
        world.LoadObjects(fmt::format(R"(<Object name="Gong"><Gong>{}</Gong></Object><Object name="Hero"/>)", entry));
        return ComponentAt<Gong>("Gong");
    }
};

TEST_F(ElementDataTest, AnEntryBuiltAtRunTimePassesTheTriggerObject) {
    const Ref<Gong> gong = Load("");
    ElementData entry;
    EXPECT_FALSE(entry.getAllMethodsName());
    entry.targetObject = gong;
    entry.CheckBehaviours();
    entry.setTags({"Player"});
    // Tags are taken once: the second call leaves Player in place.
    entry.setTags({"Enemy"});
    entry.selectIndexByName("Say", false);
    // An unknown name keeps the earlier choice, so the index stays at 1, the place of Say after
    // Greet at 0.
    entry.selectIndexByName("Unknown", true);
    EXPECT_EQ(entry.selectedIndex, 1);
    EXPECT_EQ(entry.tags, Texts{"Player"});
    EXPECT_EQ(entry.getAllMethodsName(), (Texts{"Gong - Greet", "Gong - Say", "Gong - Ring"}));
    EXPECT_EQ(entry.getRealType("Greet", "visitor"), "SceneObject");

    entry.selectIndexByName("Greet", true);
    EXPECT_TRUE(entry.CallSelected(ObjectAt("Hero")));
    entry.CallSelected(nullptr);
    EXPECT_EQ(log.TakeErrors("The Parameter cannot be null!"), 1);
    EXPECT_EQ(gong->heard, Texts{"Hero"});

    // With its target gone, the entry must report the missing method instead of calling into a
    // destroyed component.
    DestroyNow(gong);
    entry.CallMethod("Greet", ObjectAt("Hero"));
    EXPECT_EQ(log.TakeErrors("Method Not Found"), 1);
}

TEST_F(ElementDataTest, TheTwoKindsDifferInWhatTheyCallAndPass) {
    constexpr std::string_view METHODS = R"(<methodElement>
        <Method targetObject="." methodName="Say"><Argument stringParameter=""/></Method>
        <Method targetObject="." methodName="Gone"/>
        <Method targetObject="." methodName="Greet"><Argument stringParameter="no object"/></Method>
        <Method targetObject="." methodName="Ring">
          <Argument stringParameter="" intParameter="3"/><Argument floatParameter="0.5"/><Argument enumParameter="High"/>
        </Method></methodElement>)";
    // The numbered slot puts the same methods into both entries, so differing results come from
    // the kind of entry.
    const Ref<Gong> gong =
        Load(fmt::format(R"(<onContact>{0}</onContact><onStart className="Gong">{0}</onStart>)", METHODS));

    // Only Ring is heard: Say is private and Gone does not exist. Its three arguments come from
    // the int, float and enum values, giving 3, 0.5 and High.
    for (const char* name : {"Say", "Gone", "Ring"}) gong->onStart.CallMethod(name, nullptr);
    EXPECT_EQ(gong->heard, Texts{"3 0.5 High"});

    gong->heard.clear();
    // Here the private Say goes through, while Ring and Greet record nothing and one error of each
    // kind is logged.
    for (const char* name : {"Say", "Gone", "Ring", "Greet"}) gong->onContact.CallMethod(name, nullptr);
    EXPECT_EQ(gong->heard, Texts{""});
    EXPECT_EQ(log.TakeErrors("The Parameter cannot be null!"), 1);
    EXPECT_EQ(log.TakeErrors("not of the type SceneObject"), 1);
}

TEST_F(ElementDataTest, ARefreshKeepsArgumentsAndFindsTheSelectionAgain) {
    const Ref<Gong> gong = Load(R"(<onStart targetObject="." className="Gong" methodName="Greet" selectedIndex="1">
        <methodElement><Method targetObject="." methodName="Gone"/>
          <Method targetObject="." methodName="Greet"><Argument parameterObject="/Hero"/></Method></methodElement>
        </onStart>)");
    ElementDataOnlyPublic& entry = gong->onStart;
    // The stored list is Gone, Greet with index 1. The refresh rebuilds it as Greet, Ring, so the
    // selection follows the name to index 0 and Greet keeps Hero as its argument.
    entry.CheckBehaviours();
    EXPECT_EQ(entry.getAllMethodsName(), (Texts{"Greet", "Ring"}));
    EXPECT_EQ(entry.selectedIndex, 0);
    entry.CallMethod("Greet", nullptr);
    EXPECT_EQ(gong->heard, Texts{"Hero"});

    // No class called Bell is registered, so the refresh logs an error and clears the name.
    entry.className = "Bell";
    entry.CheckBehaviours();
    EXPECT_EQ(log.TakeErrors("Class has been removed"), 1);
    EXPECT_EQ(entry.className, "");
}

}  // namespace
