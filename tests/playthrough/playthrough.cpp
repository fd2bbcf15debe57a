/*
 * Lets a test play the real app without a window: it launches it into a fresh world, finds places
 * on the screen, taps or drags there and runs frames until something holds. Controls are looked up
 * by path or by label, and the waiting look-ups give a place only once a touch there would land on
 * the control and it has stopped moving. A wait that runs out throws with the scene, the time and
 * the reason, which ends the test. The longer walks through castle, map and victory window are
 * built from these same steps. World and input live from a launch until the next quit, and nothing
 * else here works without them.
 */
#include "playthrough/playthrough.h"

#include <algorithm>
#include <cstdlib>

#include "app/app.h"
#include "app/options.h"
#include "engine/physics/physics.h"
#include "engine/platform/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/core/game_manager.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/persistence/persistence_manager.h"

namespace {

constexpr float READABLE_ALPHA = 0.5f;
constexpr float STANDING_STILL = 1;  // pixels in a frame

/// Where a finger could go, or else why it cannot.
struct Target {
    // When this is empty, the obstacle tells why; when it is set, the obstacle means nothing. The
    // default text stands when there was no box to look at.
    std::optional<Vec2> place;
    std::string obstacle = "it is not shown";
};

[[noreturn]] void GiveUp(std::string_view why) {
    // Throws rather than records a failure, so that helpers deep in a call stop the test at once.
    // As it never returns, functions that end in it need no value to return.
    throw std::runtime_error(fmt::format("in {} at {:.1f} s: {}", Scenes::CurrentName(), Time::Real(), why));
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

// The last name must be the object's own; the names before it must occur among its ancestors in
// that order, but others may stand between. "Volume/Slider" matches Canvas/Volume/Row/Slider:
// Slider fits, Row is skipped, Volume fits, and no name is left over.
bool Matches(const SceneObject& object, std::string_view path) {
    std::vector<std::string_view> names = Split(path, '/');
    if (object.name != names.back()) return false;
    names.pop_back();
    for (Ref<SceneObject> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->name == names.back()) names.pop_back();
    }
    return names.empty();
}

bool IsOnScreen(Vec2 place) {
    return Rect{{}, Screen::Size()}.Contains(place);
}

// Works from the root down: the parents' layering is complete before the object's own enabled
// components change it, so a fade or a clip high up reaches what is below it.
Layering LayeringOf(SceneObject& object) {
    Layering layering = object.Parent() ? LayeringOf(*object.Parent()) : Layering();
    for (const Ref<UiComponent>& component : object.GetComponents<UiComponent>()) {
        if (component->IsEnabled()) component->PassDown(layering, 0);
    }
    return layering;
}

// Only the label's middle is tested, against the clip in world space and against the screen in
// pixels. A label half cut off still counts while its middle shows.
bool IsReadable(Label& label) {
    const Layering layering = LayeringOf(label.GetObject());
    const bool isClippedAway = layering.clip && !layering.clip->Contains(label.WorldRect().Center());
    return label.IsEnabled() && layering.alpha >= READABLE_ALPHA && !isClippedAway &&
           IsOnScreen(label.ScreenRect().Center());
}

/// Looks at each box in turn, and takes the first that a touch in its middle would land on.
Target Reach(const std::vector<Ref<TouchBox>>& boxes) {
    // If no box can be reached, the obstacle reported is that of the last one looked at.
    Target target;
    for (const Ref<TouchBox>& box : boxes) {
        const Vec2 place = box->ScreenRect().Center();
        const Ref<TouchBox> topmost = TouchBox::TopmostAt(place);
        if (!IsOnScreen(place)) {
            target.obstacle = "it is off the screen";
        } else if (topmost == box) {
            return {place};
        } else if (topmost) {
            target.obstacle = fmt::format("a touch there lands on {}", PathOf(topmost->GetObject()));
        } else {
            target.obstacle = "it is disabled, faded out or clipped away";
        }
    }
    return target;
}

/// Where the map shows a point's seal, on the screen or off it.
Vec2 SealOf(std::string_view point) {
    // Unlike a look-up for a tap, this asks neither that the seal is on the screen nor that it is
    // uncovered, since its place is needed to drag the map towards it.
    const std::string path = fmt::format("Map/{}", point);
    for (const Ref<TouchBox>& box : Scenes::FindAll<TouchBox>()) {
        if (Matches(box->GetObject(), path)) return box->ScreenRect().Center();
    }
    GiveUp(fmt::format("the map has no {}", point));
}

/// The touch boxes of the objects at the path.
std::vector<Ref<TouchBox>> BoxesAt(std::string_view path) {
    std::vector<Ref<TouchBox>> boxes = Scenes::FindAll<TouchBox>();
    std::erase_if(boxes, [path](const Ref<TouchBox>& box) { return !Matches(box->GetObject(), path); });
    return boxes;
}

/// The touch boxes of the controls that are labelled with exactly this text, where it can be read.
std::vector<Ref<TouchBox>> BoxesLabelled(std::string_view text) {
    std::vector<Ref<TouchBox>> boxes;
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        // The whole text must be equal here, while a wait for text is content with a part of it. A
        // label under no touch box is left out, as there is nothing to tap.
        if (label->text != text || !IsReadable(*label)) continue;
        if (const Ref<TouchBox> box = label->GetComponentInParents<TouchBox>()) boxes.push_back(box);
    }
    return boxes;
}

Vec2 WaitToReach(TestWorld& world, std::string_view what, const std::function<std::vector<Ref<TouchBox>>()>& find,
                 TestWorld::Duration limit) {
    Target target;
    const auto standsStill = [&] {
        // The exchange stores the new look and hands back the one before, so two looks in a row
        // must both find a place, at most a pixel apart. The first look can therefore never
        // succeed. The search is made anew each time, so controls that appear during the wait are
        // found.
        const std::optional<Vec2> before = std::exchange(target, Reach(find())).place;
        return before && target.place && glm::distance(*before, *target.place) <= STANDING_STILL;
    };
    if (!world.RunUntil(standsStill, limit)) {
        // A place in the last look means that only the standing still was missing; otherwise the
        // obstacle says what was in the way.
        GiveUp(fmt::format("cannot touch \"{}\": {}", what, target.place ? "it keeps moving" : target.obstacle));
    }
    return *target.place;
}

}  // namespace

Playthrough::~Playthrough() {
    Quit();
}

void Playthrough::Launch(std::string_view options) {
    world.emplace();
    Start(options);
}

void Playthrough::Relaunch(std::string_view options, TimeSpan absence) {
    // The time is read before the old world goes and set, with the absence added, before the app
    // starts in the new one, so the start itself already sees how long he was away.
    const DateTime leftAt = WallClock::UtcNow();
    Quit();
    world.emplace();
    WallClock::SetUtcNow(leftAt + absence);
    Start(options);
}

void Playthrough::Start(std::string_view options) {
    std::vector<std::string> arguments{"--headless", "--save-dir", savePath};
    // A tour may be taken at another shape of screen: KAVRELON_TOUR_SIZE=960x720.
    if (const char* size = std::getenv("KAVRELON_TOUR_SIZE")) arguments.insert(arguments.end(), {"--size", size});
    // The options are split into words, so "--scene Menu" becomes two arguments.
    for (const std::string_view word : Words(options)) arguments.emplace_back(word);
    input.emplace(*world);
    ::Launch(*world, ParseOptions(arguments));
    world->RunFrames();
}

void Playthrough::Quit() {
    // The app is told of the quit while its world still stands. The input is built on the world,
    // so it goes first. Without a world this does nothing, so a second call, as from the
    // destructor, does no harm.
    if (world) world->NotifyQuit();
    input.reset();
    world.reset();
}

void Playthrough::WaitUntil(std::string_view what, const std::function<bool()>& condition, Duration limit) {
    if (!world->RunUntil(condition, limit)) GiveUp(fmt::format("waited in vain until {}", what));
}

void Playthrough::WaitForScene(std::string_view name, Duration limit) {
    WaitUntil(fmt::format("the scene is {}", name), [name] { return Scenes::CurrentName() == name; }, limit);
    world->RunFrames();
}

void Playthrough::WaitForText(std::string_view text, Duration limit) {
    WaitUntil(fmt::format("\"{}\" shows", text), [text] { return Shows(text); }, limit);
}

bool Playthrough::Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindAll<Label>(), [text](const Ref<Label>& label) {
        // A part of the label's text is enough, but it must be readable: a faded, clipped or
        // off-screen label does not count.
        return Contains(label->text, text) && IsReadable(*label);
    });
}

Vec2 Playthrough::PlaceOf(std::string_view path) {
    return WaitToReach(*world, path, [path] { return BoxesAt(path); }, PATIENCE);
}

Vec2 Playthrough::PlaceOf(Vec3 worldPoint) {
    const Vec3 place = Camera::Main()->WorldToScreenPoint(worldPoint);
    const std::string what = fmt::format("({} {} {})", worldPoint.x, worldPoint.y, worldPoint.z);
    // A depth of zero or less lies behind the camera, where the screen place would mislead. This
    // gives up at once instead of waiting, so the camera must already show the point, with no
    // touch box over it.
    if (place.z <= 0 || !IsOnScreen(place)) GiveUp(what + " is out of view");
    if (const Ref<TouchBox> box = TouchBox::TopmostAt(place)) GiveUp(what + " is under " + PathOf(box->GetObject()));
    return place;
}

void Playthrough::TapText(std::string_view text) {
    input->Tap(WaitToReach(*world, text, [text] { return BoxesLabelled(text); }, PATIENCE));
}

std::optional<Vec2> Playthrough::ReachableNow(std::string_view path) {
    // A single look, with no wait and no check that the control stands still; empty when a touch
    // would not land on it.
    return Reach(BoxesAt(path)).place;
}

std::optional<Vec2> Playthrough::ReachableTextNow(std::string_view text) {
    return Reach(BoxesLabelled(text)).place;
}

void Playthrough::Drag(std::string_view fromPath, std::string_view toPath, Duration pause) {
    const Vec2 from = PlaceOf(fromPath);
    // Both ends are found before the finger goes down, so the target must be reachable already.
    input->Drag(from, PlaceOf(toPath), 400ms, pause);
}

void Playthrough::Carry(Vec2 from, std::string_view to) {
    constexpr Duration HOLD = 350ms;  // a little longer than a cell waits before it is picked up
    input->FingerDown(0, from);
    Wait(HOLD);
    // The target is looked up while the finger is held down, so it is where the screen shows it
    // after the pick-up. The finger then goes there by way of the midpoint, with frames between
    // the moves.
    const Vec2 target = PlaceOf(to);
    input->FingerMove(0, (from + target) / 2.0f);
    Wait(50ms);
    input->FingerMove(0, target);
    Wait(50ms);
    input->FingerUp(0, target);
    Wait(100ms);
}

void Playthrough::EnterTheCastle() {
    Launch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    WaitUntil("the welcome begins", [] { return InAScene(); }, 3s);
    TapThroughTheScene();
    // The first launch is only for the welcome. The second uses the same save folder and starts in
    // the castle anew.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(1.5s);
}

void Playthrough::WalkOutOfTheCastle() {
    // When no scene is playing, this only waits for the camera to settle.
    TapThroughTheScene();  // the steward's welcome, the first time he comes home
    TurnRoundToTheGate();
    Screenshot("the gate");
    Tap(Vec3(0, 0, -20));
    WaitForScene("WorldMap", 20s);
    WaitForText("The Valley of Kavrelon");
    Wait(0.5s);
}

void Playthrough::TurnRoundToTheGate() {
    const Vec3 gate{0, 0, -20};
    // The same three conditions that a tap on a world point demands, so once they hold the gate
    // can be tapped.
    const auto gateShows = [&] {
        const Vec3 place = Camera::Main()->WorldToScreenPoint(gate);
        return place.z > 0 && IsOnScreen(place) && !TouchBox::TopmostAt(place);
    };
    // A tap on the ground just below him, between him and the camera, turns him round at once. Where the camera
    // stands close behind him, and the ground there is out of view or under the HUD, he goes a few steps towards
    // the gate, or ahead and to his right, and the camera swings behind him each time.
    for (int step = 0; step < 8 && !gateShows(); ++step) {
        const Transform& camera = Camera::Main()->GetTransform();
        const Vec3 hero = Scenes::FindWithTag("Player")->GetTransform().Position();
        const Vec3 back = Normalized(Vec3(camera.Position().x - hero.x, 0, camera.Position().z - hero.z));
        // A quarter turn of the way back to the camera: with the camera behind him at (0, 0, -1),
        // right is (1, 0, 0). Three aside and 1.5 ahead then give (3, 0, 1.5).
        const Vec3 right(-back.z, 0, back.x);
        const Vec3 toGate = Normalized(Vec3(gate.x - hero.x, 0, gate.z - hero.z));
        // The order is the preference, as the first way whose ground can be tapped is taken:
        // turning on the spot before walking.
        std::vector<Vec3> ways{back * 1.8f, back * 2.6f, toGate * 4.0f, toGate * 2.5f};
        for (const float ahead : {1.5f, 3.0f, 4.5f}) {
            for (const float aside : {3.0f, 2.0f, 4.0f}) ways.push_back(right * aside - back * ahead);
        }
        const std::optional<Vec2> ground = GroundNear(hero, ways);
        if (!ground) GiveUp("no ground near him shows");
        input->Tap(*ground);
        (void)world->RunUntil(gateShows, 2.5s);
    }
    WaitUntil("the camera looks at the gate", gateShows);
}

std::optional<Vec2> Playthrough::GroundNear(Vec3 point, const std::vector<Vec3>& ways) {
    for (const Vec3 way : ways) {
        const Vec3 place = Camera::Main()->WorldToScreenPoint(point + way);
        if (place.z <= 0 || !IsOnScreen(place) || TouchBox::TopmostAt(place)) continue;
        // A free place on the screen is not enough: the ray must meet something tagged as ground,
        // or the tap would go to whatever else stands there.
        const std::optional<CastHit> hit =
            Physics::Raycast(Camera::Main()->ScreenPointToRay(Vec2(place)), UNLIMITED, KavrelCollision::TappableLayers);
        if (hit && HasTag(hit->GetObject(), Tags::Ground)) return Vec2(place);
    }
    return std::nullopt;
}

void Playthrough::RestartTheLevel() {
    // The name is kept because the level comes back under the same one. The loading screen must be
    // seen first, or the wait for the name would be over before the restart began.
    const std::string level = Scenes::CurrentName();
    input->Press(Key::Escape);
    WaitForText("Paused", 2s);
    TapText("Restart");
    Wait(0.5s);
    // The question comes only at times, so it is looked for once, after half a second for the
    // window to open.
    if (Shows("Since your last rest")) TapText("Leave");
    WaitForScene("LoadingScreen");
    WaitUntil("the level is there again", [&] { return Scenes::CurrentName() == level; }, 30s);
    world->RunFrames();
}

void Playthrough::WatchTheOpening() {
    WaitForScene("LoadingScreen");
    Wait(1s);
    Screenshot("loading");
    // The words are awaited in the order in which the opening shows them, each as a part of a
    // longer text.
    for (const char* words : {"Dawn Lantern", "Gorozan", "has not woken", "Renzo"}) {
        WaitForText(words, 30s);
        Wait(1s);
        Screenshot("opening");
    }
    WaitForScene("Level_A_Intro", 30s);
}

void Playthrough::BringIntoView(std::string_view point) {
    const Vec2 middle = Screen::Size() * 0.5f;
    const Vec2 from = middle + Vec2(0, -200);
    // The finger moves by as much as the seal is away from the middle: a seal 300 pixels to the
    // right of it means a drag of 300 to the left. It starts 200 pixels off the middle.
    input->Drag(from, from + middle - SealOf(point), 0.6s);
    Wait(1s);
}

void Playthrough::TravelTo(std::string_view point, std::string_view title) {
    // A seal near the edge or beyond it is dragged towards the middle first, because the tap needs
    // it on the screen and uncovered.
    if (!Rect{Screen::Size() * 0.2f, Screen::Size() * 0.8f}.Contains(SealOf(point))) BringIntoView(point);
    Tap(fmt::format("Map/{}", point));
    WaitForText(title);
    Wait(0.3s);
    Screenshot("card");
    TapText("Travel");
}

void Playthrough::OpenWithAKey(std::string_view point) {
    if (!Rect{Screen::Size() * 0.2f, Screen::Size() * 0.8f}.Contains(SealOf(point))) BringIntoView(point);
    Tap(fmt::format("Map/{}", point));
    WaitForText("Spend a key to open this road?");
    Screenshot("unlock");
    TapText("Open it");
    Wait(0.3s);
}

void Playthrough::LeaveTheMapForTheMenu() {
    input->Press(Key::Escape);
    WaitForText("Leave the map for the title screen?");
    Screenshot("leave");
    TapText("Leave");
    WaitForScene("Menu");
}

void Playthrough::WaitForTheStars() {
    WaitForText("Victory", 20s);
    Wait(2.5s);
    Screenshot("victory");
}

void Playthrough::ContinueFromTheVictory() {
    // Taken before the tap, as the change of scene is known only by comparing with it.
    const std::string level = Scenes::CurrentName();
    TapText("Continue");
    WaitUntil("the next scene or the wish for a rating shows",
              [&] { return Scenes::CurrentName() != level || Shows("Rate it"); });
    if (Shows("Rate it")) {
        Screenshot("rate");
        TapText("Later");
    }
    WaitUntil("the victory window leaves", [&] { return Scenes::CurrentName() != level; }, 20s);
}

PersistenceStateData Playthrough::Saved() {
    return PersistenceManager::instance->SilentlyLoadStateData();
}

bool Playthrough::InAScene() {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC;
}

void Playthrough::TapThroughTheScene(Duration limit) {
    const double until = Time::Real() + std::chrono::duration<double>(limit).count();
    while (InAScene() && Time::Real() < until) {
        input->Tap(Screen::Size() * Vec2(0.5f, 0.6f));
        (void)world->RunUntil([] { return !InAScene(); }, 0.6s);
    }
    // If the loop ended because its time was up, this is what fails the test, after one second
    // more.
    WaitUntil("the scene gives him back to the player", [] { return !InAScene(); }, 1s);
    // The camera goes back behind him: once it has stood still for a while, the next tap is also no second half of
    // a double tap.
    Vec3 last = Camera::Main()->GetTransform().Position();
    int stillFrames = 0;
    WaitUntil(
        "the camera settles behind him",
        [&] {
            const Vec3 now = Camera::Main()->GetTransform().Position();
            // Thirty still frames in a row are needed: a single larger move sets the count back to
            // 0, so a short halt in the camera's glide does not pass.
            stillFrames = Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
            return stillFrames >= 30;
        },
        8s);
}

void Playthrough::Screenshot(std::string_view name) {
    if (const char* folder = std::getenv("KAVRELON_TOUR")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // The names of a test of many cases hold slashes, which would be folders that are not there.
        std::string testName = fmt::format("{}.{}", test.test_suite_name(), test.name());
        std::ranges::replace(testName, '/', '-');
        // The count goes up before it is used and is padded to two digits, so the files sort in
        // the order taken: the step from 0 gives 01.
        world->RequestScreenshot(fmt::format("{}/{}-{:02}-{}.png", folder, testName, ++screenshotCount, name));
    }
    // Frames run with or without a picture, so a test takes the same course either way.
    world->RunFrames();
}
