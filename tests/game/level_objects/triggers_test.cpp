/*
 * Checks a volume that calls methods, named in its data, when a tagged body enters it, stays in it
 * or leaves it, by trigger or by solid contact. A test loads the volume's entries, puts the hero
 * in and out of the box and lets time run so that physics reports the contacts. The bell writes
 * down each Ring and Toll with the object passed to it, and that list, in order, is the result.
 * Enter and Leave let different times pass because an exit is held back for a moment.
 */
#include "engine/physics/colliders.h"
#include "game/level_objects/triggers/trigger_event_component.h"
#include "support/world_test.h"

namespace {

using Texts = std::vector<std::string>;

/// What the entries call: it writes down who set each call off.
struct Bell : Component {
    static void Describe(Type<Bell>& type) {
        // Entries look methods up by these names, so a method not listed here cannot be called
        // from the data.
        type.Operation("Ring", &Bell::Ring);
        type.Operation("Toll", &Bell::Toll);
        type.Operation("Brand", &Bell::Brand);
    }

    // The caller may be an empty reference, which is written as "nobody" instead of being
    // followed.
    void Ring(Ref<SceneObject> by) { heard.push_back(fmt::format("ring {}", by ? by->name : "nobody")); }
    void Toll(Ref<SceneObject> by) { heard.push_back(fmt::format("toll {}", by ? by->name : "nobody")); }
    /// Retags the caller with a name too long to be kept inside the string itself.
    void Brand(Ref<SceneObject> by) { by->tag = "Marked by the bell of the volume he stepped into"; }

    Texts heard;
};

/// An entry of the volume that calls the bell for objects of those tags, with the object that set it off.
std::string Entry(std::string_view method, std::string_view tags = "Player") {
    // The argument flag makes the call pass the object that set it off. Several tags go into one
    // string, parted by commas.
    return fmt::format(R"(<Entry tags="{}"><methodElement><Method targetObject="/Bell" methodName="{}">
        <Argument sendTriggerObject="true"/></Method></methodElement></Entry>)",
                       tags, method);
}

/// A trigger volume at the origin, and the hero away from it.
class TriggerEventTest : public WorldTest {
protected:
    // The first argument continues an open tag, so it has to bring any attributes and then the
    // closing bracket itself; a lone ">" gives a volume without entries.
    void Load(std::string_view dispatcher, std::string_view shape = R"(<BoxCollider size="2" isTrigger="true"/>)") {
        // The type must be known before the load, since the scene text contains a Bell element.
        Service<TypeRegistry>().Add<Bell>();
        world.LoadObjects(fmt::format(R"(
            <Object name="Volume">{}<TriggerEventComponent {}</TriggerEventComponent></Object>
            <Object name="Bell"><Bell/></Object>
            <Object name="Hero" tag="Player" position="10 0 0"><SphereCollider radius="0.5"/></Object>)",
                                      shape, dispatcher));
        bell = ComponentAt<Bell>("Bell");
        volume = ComponentAt<TriggerEventComponent>("Volume");
        world.RunFrames();
    }

    void MoveHero(float x) { ObjectAt("Hero").GetTransform().SetPosition({x, 0, 0}); }
    void Enter() {
        // The box reaches 1 from the origin and the hero's sphere has a radius of 0.5, so at 0 he
        // is well inside and at 10 far out.
        MoveHero(0);
        world.RunFor(0.1s);
    }
    void Leave() {
        MoveHero(10);
        // An exit is acted on only after a tenth of a second, so leaving needs more time than
        // that.
        world.RunFor(0.2s);
    }

    Ref<Bell> bell;
    Ref<TriggerEventComponent> volume;
};

TEST_F(TriggerEventTest, OnceRunsEveryMatchingEnterEntryOfTheFirstContactAndNeverAStay) {
    Load(fmt::format(R"(once="true"><onTriggerEnter>{}{}{}</onTriggerEnter>
        <onTriggerStay>{}</onTriggerStay><onTriggerExit>{}</onTriggerExit>)",
                     Entry("Ring"), Entry("Ring", "Enemy"), Entry("Toll"), Entry("Ring"), Entry("Toll")));
    Enter();
    // Both entries for "Player" run on the first contact; the one for "Enemy" is passed over, and
    // the stay is never heard.
    EXPECT_EQ(bell->heard, (Texts{"ring Hero", "toll Hero"}));
    Leave();
    Enter();
    Leave();
    // Its exits go on.
    EXPECT_EQ(bell->heard, (Texts{"ring Hero", "toll Hero", "toll Hero", "toll Hero"}));
}

/// The enter list of a contact, with the volume's shape: a trigger or a solid box.
struct ContactKind {
    std::string_view list;
    std::string_view shape;
};

// GoogleTest finds this by its name and uses it to show the parameter in messages, in place of the
// raw bytes of the struct.
void PrintTo(const ContactKind& kind, std::ostream* out) {
    *out << kind.list;
}

class TriggerContactTest : public TriggerEventTest, public testing::WithParamInterface<ContactKind> {};

TEST_P(TriggerContactTest, AnEntryThatRetagsTheComerLeavesTheOthersToTheTagHeCameWith) {
    // The list's name is used twice, for the opening and the closing element, so one text serves
    // both kinds of contact.
    Load(fmt::format(R"(><{0}>{1}{2}</{0}>)", GetParam().list, Entry("Brand"), Entry("Toll")), GetParam().shape);
    Enter();
    // Brand runs first and takes the tag "Player" away, yet Toll, which asks for it, still runs.
    // All entries have to be matched against the tag held at the moment of contact, so it must not
    // be read again, or kept as a view, between calls.
    EXPECT_EQ(bell->heard, (Texts{"toll Hero"}));
}

INSTANTIATE_TEST_SUITE_P(Enter, TriggerContactTest,
                         testing::Values(ContactKind{"onTriggerEnter", R"(<BoxCollider size="2" isTrigger="true"/>)"},
                                         ContactKind{"onCollisionEnter", R"(<BoxCollider size="2"/>)"}),
                         [](const auto& info) { return std::string(info.param.list); });

TEST_F(TriggerEventTest, AnExitRunsEachMatchingEntryOnceUnlessAStayComesFirst) {
    Load(fmt::format(R"(><onTriggerStay>{}</onTriggerStay><onTriggerExit>{}{}{}</onTriggerExit>)",
                     Entry("Ring", "Enemy, Player"), Entry("Toll"), Entry("Toll"), Entry("Ring", "Enemy")));
    Enter();
    const std::size_t stays = bell->heard.size();
    EXPECT_GE(stays, 4u);  // one a physics step
    EXPECT_EQ(bell->heard.front(), "ring Hero");
    Leave();
    // The two Toll entries are alike but separate, so each runs once. No further stay may be heard
    // after he has left, or the sum would be larger.
    ASSERT_EQ(bell->heard.size(), stays + 2);
    EXPECT_EQ(bell->heard.back(), "toll Hero");

    // Out and straight back in: the stay calls the exit off.
    MoveHero(10);
    // One frame outside is shorter than the delay of the exit, so the exit is still waiting when
    // the next stay comes.
    world.RunFrames(1);
    MoveHero(0);
    world.RunFor(0.2s);
    // Still the two from the first leaving; the short step outside added none.
    EXPECT_EQ(std::ranges::count(bell->heard, "toll Hero"), 2);
    EXPECT_GT(bell->heard.size(), stays + 2);
}

TEST_F(TriggerEventTest, ASolidContactPassesTheDispatcherToItsEnterEntriesAloneWhenAsked) {
    Load(fmt::format(R"(sendThisObject="true"><onCollisionEnter>{}</onCollisionEnter>
        <onCollisionExit>{}</onCollisionExit>)",
                     Entry("Ring"), Entry("Toll")),
         R"(<BoxCollider size="2"/>)");
    Enter();
    // The enter entry gets the volume in place of the hero, while the exit entry below still gets
    // the hero.
    EXPECT_EQ(bell->heard, (Texts{"ring Volume"}));
    MoveHero(10);
    world.RunFor(0.08s);
    EXPECT_EQ(bell->heard.size(), 1u);  // an exit waits a tenth of a second
    world.RunFor(0.1s);
    EXPECT_EQ(bell->heard, (Texts{"ring Volume", "toll Hero"}));
}

TEST_F(TriggerEventTest, EntriesAddedAtRunTimeJoinTheListOfTheirKindAndShareOnce) {
    Load(">");
    using Kind = TriggerEventComponent::triggerType;
    volume->AddTriggerEvent(bell, "Toll", {"Player"}, true, false, Kind::Enter);
    volume->AddTriggerEvent(bell, "Ring", {"Player"}, true, false, Kind::Exit);
    volume->AddCollisionEvent(bell, "Ring", {"Player"}, true, false, Kind::Enter);
    // Lands in neither enter list, as the sizes below show, but its last flag still sets once for
    // the whole volume.
    volume->AddTriggerEvent(bell, "Ring", {"Player"}, true, true, static_cast<Kind>(3));
    EXPECT_TRUE(volume->once);
    EXPECT_EQ(volume->onTriggerEnter.size(), 1u);
    EXPECT_EQ(volume->onCollisionEnter.size(), 1u);
    EXPECT_EQ(volume->onTriggerEnter.front().tags, Texts{"Player"});

    Enter();
    Leave();
    Enter();
    // The second entering is silent because of once, and the collision entry does not ring since
    // the box is a trigger.
    EXPECT_EQ(bell->heard, (Texts{"toll Hero", "ring Hero"}));
}

TEST_F(TriggerEventTest, EntriesThatCannotRunSpareTheOthers) {
    // The first entry has no tags, the second selects an index past its single method, the third
    // has no method and the fourth passes no argument to Ring. The good one stands last, so its
    // toll shows that the volume got past all the others.
    Load(fmt::format(R"(><onTriggerEnter>
        <Entry><methodElement><Method targetObject="/Bell" methodName="Ring"/></methodElement></Entry>
        <Entry tags="Player" selectedIndex="1">
          <methodElement><Method targetObject="/Bell" methodName="Ring"/></methodElement></Entry>
        <Entry tags="Player"/>
        <Entry tags="Player"><methodElement><Method targetObject="/Bell" methodName="Ring"/></methodElement></Entry>
        {}</onTriggerEnter>)",
                     Entry("Toll")));
    Enter();
    // Just one error: only the fourth entry gets as far as a call, and the first three are passed
    // over without one.
    EXPECT_EQ(log.TakeErrors("Ring takes 1 arguments, not 0"), 1);
    EXPECT_EQ(bell->heard, (Texts{"toll Hero"}));
}

}  // namespace
