/*
 * Builds objects from XML scenes and templates and checks the values, references and faults that
 * come out. Bell and HungBell describe their fields and an operation to the type registry, and the
 * builder goes by these descriptions to turn attributes and nested elements into values.
 * References are written as paths; those that lead into a tree must lead into the new tree when it
 * is copied. A faulty text is reported with its file and line and leaves the running scene alone.
 */
#include <gmock/gmock.h>

#include "engine/data/content_check.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

enum class Tone { Low, High };

// Not a component: it is read as a nested element inside a list field, and its fields are
// described the same way.
struct Peal {
    static void Describe(Type<Peal>& type) {
        type.Field("tone", &Peal::tone);
        type.Field("at", &Peal::at);
    }

    Tone tone = Tone::Low;
    Ref<Transform> at;
};

class Bell : public Component {
public:
    static void Describe(Type<Bell>& type) {
        type.Field("weight", &Bell::weight);
        type.Field("color", &Bell::color);
        type.Field("swing", &Bell::swing);
        type.Field("heardBy", &Bell::heardBy);
        type.Field("echo", &Bell::echo);
        type.Field("choir", &Bell::choir);
        type.Field("peals", &Bell::peals);
        type.Field("words", &Bell::words);
        type.Field("onStruck", &Bell::onStruck);
        // The name is what both a written call such as "./Small1->Ring(High, 2, .)" and Send look
        // up.
        type.Operation("Ring", &Bell::Ring);
    }

    void Ring(Tone tone, float force, SceneObject& by) {
        // Gives "High 2 Copy;" for instance. The name is read at the time of the call, so an
        // object renamed earlier shows its new name.
        rung += fmt::format("{} {} {};", EnumName(tone), force, by.name);
    }

    float weight = 1;
    Color color;
    Curve swing;
    LayerMask heardBy;
    Ref<Bell> echo;
    std::vector<Ref<Bell>> choir;
    std::vector<Peal> peals;
    Resource<TextResource> words;
    Calls onStruck;
    std::string rung;
    // Stays false in a template that was loaded but not placed in a scene, which tells a dormant
    // object from a live one.
    bool isCreated = false;

private:
    void OnCreate() override { isCreated = true; }
};

class HungBell : public Bell {
public:
    static void Describe(Type<HungBell>& type) {
        type.Base<Bell>();
        type.Field("beam", &HungBell::beam).Required();
    }

    Ref<SceneObject> beam;
};

class ObjectBuilderTest : public WorldTest {
protected:
    ObjectBuilderTest() {
        Service<TypeRegistry>().Add<Bell, HungBell>();
        // One weight parameter sets the Bell on the tower and on both small ones, unless an object
        // says otherwise. The repeat makes Small0 and Small1, one unit apart in height, so Small1
        // stands at y = 1. A small one's echo "/" leads to the tower itself, the root of this
        // file.
        world.AddFile("templates/test/tower.xml", R"xml(<Object name="Tower">
            <Parameter name="weight" sets=".:Bell.weight, ./Small*:Bell.weight" value="5"/>
            <Bell echo="./Small0" onStruck="./Small1->Ring(High, 2, .)"><peals><Peal tone="High" at="Small1"/></peals></Bell>
            <Object name="Small{i}" repeat="2" step="0 1 0"><Bell echo="/"/></Object>
        </Object>)xml");
    }
};

}  // namespace

TEST_F(ObjectBuilderTest, ReadsEveryKindOfValue) {
    world.AddFile("resources/test/words.txt", "clang");
    world.LoadObjects(R"(
        <Object name="A" layer="Ground" tag="Prop">
          <HungBell beam="../Row" color="gold 0.5" swing="0 0, 2 10" heardBy="all, -UI" choir="/Row/*" words="test/words"/>
        </Object>
        <Object name="Row"><Object name="B{i+1}" places="1 0 0, 2 0 0 90 3"><Bell/></Object></Object>)");

    const HungBell& bell = ComponentAt<HungBell>("A");
    EXPECT_EQ(ObjectAt("A").layer, 8);
    EXPECT_TRUE(bell.beam == &ObjectAt("Row"));
    EXPECT_EQ(bell.color, Color::FromHex("C9A24A")->WithAlpha(0.5f));
    EXPECT_FLOAT_EQ(bell.swing.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(bell.heardBy, ~LayerMask::Of(5));
    EXPECT_EQ(bell.words->text, "clang");
    ASSERT_EQ(bell.choir.size(), 2u);
    EXPECT_EQ(bell.choir[1]->GetName(), "B2");
    // The second place reads as position 2 0 0, a turn of 90 and a scale of 3: forward becomes 3
    // to the right, and 2 + 3 = 5.
    EXPECT_TRUE(IsNear(bell.choir[1]->GetTransform().PointToWorld(WORLD_FORWARD), {5, 0, 0}));
}

TEST_F(ObjectBuilderTest, TemplatesNestAndAreOverridden) {
    world.AddFile("templates/test/tall_tower.xml", R"(<Object template="test/tower" weight="7">
        <Override path="Small1" position="0 9 0"><Bell color="ink"/></Override></Object>)");
    // In T the first Bell changes the inherited one and the second adds another, which makes two.
    // The weight 3 on U passes through tall_tower to the parameter that tower declares.
    world.LoadObjects(
        R"(<Object name="T" template="test/tall_tower"><Bell weight="8"/><Bell/><Remove path="Small0"/></Object>
                         <Object name="U" template="test/tall_tower" weight="3"/>)");

    EXPECT_EQ(ObjectAt("T").ComponentCount(), 2);
    EXPECT_EQ(ObjectAt("T").ChildCount(), 1);
    EXPECT_EQ(ComponentAt<Bell>("T").weight, 8);
    EXPECT_EQ(ComponentAt<Bell>("T/Small1").weight, 7);
    EXPECT_EQ(ComponentAt<Bell>("U/Small0").weight, 3);
    EXPECT_EQ(ObjectAt("U/Small1").GetTransform().Position().y, 9);

    const Ref<Bell> dormant = LoadTemplate("test/tower").GetComponent<Bell>();
    EXPECT_EQ(dormant->weight, 5);
    EXPECT_FALSE(dormant->isCreated);
}

TEST_F(ObjectBuilderTest, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    world.LoadObjects(R"(<Object name="Far"><Bell/></Object>
                         <Object template="test/tower"><Bell choir="/Far, ., @test/tower"/></Object>)");
    const Ref<Bell> copy = Instantiate(Ref<Bell>(ComponentAt<Bell>("Tower")), Vec3{4, 0, 0}, Quat{});
    copy->GetObject().name = "Copy";

    EXPECT_TRUE(copy->isCreated);
    EXPECT_TRUE(copy->echo->echo == copy);
    EXPECT_TRUE(IsNear(copy->peals.at(0).at->Position(), {4, 1, 0}));
    // Far lies outside the copied tree and stays as it is, the reference to itself moves to the
    // copy, and the last one still leads to the dormant template.
    EXPECT_TRUE(copy->choir[0] == &ComponentAt<Bell>("Far"));
    EXPECT_TRUE(copy->choir[1] == copy);
    EXPECT_TRUE(copy->choir[2]->GetObject().IsDormant());

    copy->onStruck();
    EXPECT_EQ(ComponentAt<Bell>("Copy/Small1").rung, "High 2 Copy;");
    EXPECT_EQ(ComponentAt<Bell>("Tower/Small1").rung, "");
}

TEST_F(ObjectBuilderTest, OperationsAreSentByNameAndCheckTheirArguments) {
    const Ref<HungBell> bell = Make<HungBell>("A");
    SceneObject& object = bell->GetObject();
    EXPECT_TRUE(object.Send("Ring", std::array<Argument, 3>{"Low", 3, Ref<Object>(object)}));
    EXPECT_FALSE(object.Send("Melt"));
    // Send answers whether an operation of that name exists, not whether it ran. This call passes
    // a component where an object is needed and the next passes nothing; both give true, yet each
    // logs an error and leaves the bell unrung.
    EXPECT_TRUE(object.Send("Ring", std::array<Argument, 3>{"Low", 3, Ref<Object>(bell)}));
    EXPECT_TRUE(object.Send("Ring"));
    EXPECT_EQ(bell->rung, "Low 3 A;");
    EXPECT_EQ(log.TakeErrors("argument"), 2);
}

TEST_F(ObjectBuilderTest, AFaultNamesFileAndLineAndLeavesTheOldScene) {
    world.AddFile("templates/test/egg.xml", "<Object>\n\n<Object template='test/hen'/></Object>");
    world.AddFile("templates/test/hen.xml", "<Object template='test/egg'/>");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Gong/>", "scenes/Test.xml:2: Gong: there is no such class"},
        {"<Bell\nmass='1'/>", "scenes/Test.xml:3: mass: Bell has no field"},
        {"<Bell weight='heavy'/>", "scenes/Test.xml:2: weight: \"heavy\" is not a number"},
        {"<Bell><peals>\n<Peal tone='Flat'/></peals></Bell>", "scenes/Test.xml:3: tone: \"Flat\" is no value of Tone"},
        {"<Bell echo='./Gone'/>", "scenes/Test.xml:2: echo: \"./Gone\" leads nowhere"},
        {"<Bell echo='../../..'/>", "scenes/Test.xml:2: echo: \"../../..\" leads nowhere"},
        {"<Bell words='../settings'/>", "scenes/Test.xml:2: words: there is no TextResource"},
        {"<Bell onStruck='.->Ring(Low)'/>", "scenes/Test.xml:2: onStruck: Ring takes 3 arguments"},
        {"<Object><HungBell/></Object>", "scenes/Test.xml:2: Object: HungBell on Object needs its field \"beam\""},
        {"<Object template='test/tower' height='2'/>", "scenes/Test.xml:2: height: Tower has no attribute"},
        {"<Object template='test/none'/>", "scenes/Test.xml:2: Object: there is no content file"},
        {"<Override path='..'/>", "scenes/Test.xml:2: Override: the path must lead to a part"},
        {"<Object template='test/egg'/>",
         "templates/test/hen.xml:1: Object: the template \"test/egg\" is built on itself"},
        {"<Bell>", "scenes/Test.xml:2: malformed XML"},
    };
    world.LoadObjects("<Object name='Old'/>");
    for (const auto& [text, fault] : cases) {
        world.LoadObjects(fmt::format("<Object>\n{}</Object>", text));
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(StartsWith(std::string(fault))));
        // A load that fails must not have taken the old scene down, so the old one may go only
        // after the new one is built.
        EXPECT_TRUE(Scenes::FindObject("Old"));
    }
}

TEST_F(ObjectBuilderTest, TheContentCheckReportsEveryFaultOfUnusedFilesOnce) {
    world.AddFile("templates/test/bad.xml", "<Object><Bell weight='x'\ncolor='y'/></Object>");
    world.AddFile("scenes/UsesBad.xml", "<Scene><Object template='test/bad'/></Scene>");
    // The template is also used by a scene, yet each fault appears once, and the first fault does
    // not hide the second.
    EXPECT_THAT(CheckContent(), ElementsAre(StartsWith("templates/test/bad.xml:1: weight"),
                                            StartsWith("templates/test/bad.xml:2: color")));
}
