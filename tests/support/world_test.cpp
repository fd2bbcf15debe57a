/*
 * Runs the game's world for tests in frames of a fixed length, and finds objects in its scenes.
 * The constructor installs the game over the content folder. LoadObjects wraps its elements in a
 * scene file laid over the content and then goes through LoadScene, which runs no frame. Durations
 * are rounded to whole frames.
 */
#include "support/world_test.h"

#include "app/app.h"
#include "engine/scene/scene_director.h"

TestWorld::TestWorld() : Engine(KAVRELON_SOURCE_DIR "/content") {
    InstallGame(*this);
}

void TestWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(FRAME);
}

void TestWorld::RunFor(Duration duration) {
    RunFrames(RoundToInt(duration.count() / FRAME));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the first frame and after the last: a limit of 10 s allows
    // 600 frames, and a limit of zero still tests once.
    for (int left = RoundToInt(limit.count() / FRAME); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void TestWorld::AddFile(std::string path, std::string text) {
    Get<Content>().Overlay(std::move(path), std::move(text));
}

void TestWorld::LoadObjects(std::string_view objects) {
    AddFile("scenes/Test.xml", fmt::format("<Scene>{}</Scene>", objects));
    LoadScene("Test");
}

void TestWorld::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Get<SceneDirector>().Advance();
}

SceneObject& WorldTest::ObjectAt(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *root;
        // A root without that child does not end the search, as a later root may bear the same
        // name.
        if (const Ref<SceneObject> child = root->FindChild(path.substr(slash + 1))) return *child;
    }
    throw std::runtime_error(fmt::format("the scene has no object {}", path));
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({} {} {}) is not within {} of ({} {} {})", actual.x, actual.y,
                                                      actual.z, tolerance, expected.x, expected.y, expected.z);
}
