#pragma once

#include "engine/core.h"
#include "engine/render/texture.h"
#include "game/core/core_behaviour.h"
#include "game/core/time_component.h"
#include "game/persistence/slots/save_manager.h"

class Animator;
class Picture;

// Scripts that try one mechanism each in the testers' scene. Nothing in the game calls them: they act through their
// hooks, and the screens among them are the engine's debug panels, placed from the top left.

/// Makes slot 0 of the older save system as it starts, and offers to save it, or to overwrite a slot 0 that exists.
class TypesTest : public Component {
public:
    static void Describe(Type<TypesTest>& type);

    /// The scene record "scene" of the current slot; both arguments are ignored.
    void createNewScene(std::string sceneName, int value);

    std::string value;
    SaveManager::Confirmation onOverwriteShow;  // what agrees to the overwrite, while one is asked
    bool onOverwriteSelected = false;
    std::string firstButton = "Save Scene";
    std::string secondButton = "Load Scene";
    Vec2 screenPosition{10, 10};

private:
    void OnStart() override;
    void OnFrame() override;

    void RestoreButtons();
};

/// Takes the time as it starts and compares a later one with it, and reads either back from its text.
class TimeTeste : public Component {
public:
    static void Describe(Type<TimeTeste>& type);

    std::optional<TimeComponent> time1;
    std::optional<TimeComponent> time2;
    std::string timeComponent1;  // their text forms
    std::string timeComponent2;
    std::string outputLog;
    Vec2 screenPosition{10, 90};

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Operations that take an enumeration, for trying designers' calls: each logs what it is given.
class EnumTest : public Component {
public:
    enum class TESTE_ENUM { oi, tchau };

    static void Describe(Type<EnumTest>& type);

    void StartEnum(TESTE_ENUM value, int number);
    void StartEnum2(TESTE_ENUM value, float number);
    void StartEnum3(TESTE_ENUM value, std::string text);
    void Updarer();
    void Updarerer();
};

/// Each press of T starts one more timer that logs every half second.
class loop : public Component {
public:
    static void Describe(Type<loop>& type);

private:
    void OnFrame() override;
};

/// An empty script.
class NewBehaviourScript : public Component {
public:
    static void Describe(Type<NewBehaviourScript>& type);
};

/// Turns about y, 10 degrees each second of game time.
class Teste_Rotate : public Component {
public:
    static constexpr float DEGREES_PER_SECOND = 10;

    static void Describe(Type<Teste_Rotate>& type);

private:
    void OnFrame() override;
};

/// Every 5 seconds sets the named slashes on its animators as its fields say.
class TestsOfAnimatorController : public CoreBehaviour {
public:
    static constexpr float PERIOD = 5;  // seconds

    static void Describe(Type<TestsOfAnimatorController>& type);

    bool TwoHandedSlashDiagonalDownwardLeft = false;
    bool TwoHandedSlashDiagonalDownwardRight = false;
    bool TwoHandedSlashDiagonalUpwardLeft = false;
    bool TwoHandedSlashHorizontalLeft = false;
    bool TwoHandedSlashHorizontalRight = false;
    bool TwoHandedSlashVertical = false;
    bool DownwardSlash = false;
    bool UpwardDiagonalSlashRight = false;
    bool HighHorizontalSlashLeft = false;
    bool HighHorizontalSlashRight = false;
    bool LowHorizontalSlashLeft = false;
    bool LowHorizontalSlashRight = false;
    bool Thrust = false;
    std::vector<Ref<Animator>> characterAnimators;

protected:
    void onCustomUpdate() override;

private:
    void OnStart() override;
};

/// K blends a second texture fully into the picture on its object, whose material must take "_SecTex" and
/// "_Blend".
class TempBlendTeste : public Component {
public:
    static void Describe(Type<TempBlendTeste>& type);

    Resource<Texture> tex;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Picture> widgetTexture;
};
