#pragma once

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/engine.h"
#include "support/logged_lines.h"
#include "support/test_input.h"

using namespace std::chrono_literals;

/// A headless world over the real content, with frames of exactly a sixtieth of a second.
class TestWorld : public Engine {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr float FRAME = HEADLESS_FRAME;

    TestWorld();

    void RunFrames(int count = 1);
    void RunFor(Duration duration);
    /// False when the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 10s);

    /// Adds a content file for this test alone.
    void AddFile(std::string path, std::string text);
    /// Loads a scene of these `<Object>` elements. They are created when it returns, and start with the next frame.
    void LoadObjects(std::string_view objects);
    /// The same for a scene of the content.
    void LoadScene(std::string_view name);
};

class WorldTest : public testing::Test {
protected:
    /// The object at "Root/Child", active or not. Throws when there is none.
    static SceneObject& ObjectAt(std::string_view path);

    template <class T>
    static T& ComponentAt(std::string_view path) {
        return *ObjectAt(path).GetComponent<T>();
    }

    /// A new object with one component.
    template <class T>
    static Ref<T> Make(std::string name = std::string(TypeName<T>())) {
        return SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    LoggedLines log;
    TestWorld world;
    TestInput input{world};
};

/// `EXPECT_TRUE(IsNear(position, {1, 0, 2}))`.
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
