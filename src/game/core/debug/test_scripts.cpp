/*
 * Holds small test components that act through their start and frame hooks and share no state with
 * one another. The save and date scripts draw a panel and keep their results in fields, which the
 * following frames show. The timer script adds to GameManager's shared timer list, and the
 * animator script runs on CoreBehaviour's slower custom update instead of the frame. The blend
 * script finds its picture at the start and changes it on a key press.
 */
#include "game/core/debug/test_scripts.h"

#include "engine/animation/animator.h"
#include "engine/debug_gui/debug_panel.h"
#include "engine/input/input.h"
#include "engine/ui/picture.h"
#include "game/core/game_manager.h"

// The older save system.

void TypesTest::Describe(Type<TypesTest>& type) {
    type.Field("value", &TypesTest::value);
    type.Field("onOverwriteSelected", &TypesTest::onOverwriteSelected);
    type.Field("firstButton", &TypesTest::firstButton);
    type.Field("secondButton", &TypesTest::secondButton);
    type.Field("screenPosition", &TypesTest::screenPosition);
    type.Operation("createNewScene", &TypesTest::createNewScene);
}

void TypesTest::OnStart() {
    // The callback overwrites nothing by itself. It stores the confirmation and relabels the
    // buttons, which leaves the choice to a later click in OnFrame.
    SaveManager::Instance().createSaveGame(0, {this, [this](SaveManager::Confirmation confirm) {
                                                   onOverwriteShow = std::move(confirm);
                                                   onOverwriteSelected = true;
                                                   firstButton = "Overwrite";
                                                   secondButton = "No Now!";
                                               }});
}

void TypesTest::OnFrame() {
    DebugPanel panel(fmt::format("TypesTest {}", GetObject().name), screenPosition);
    // Both buttons are drawn before either result is looked at; returning in between would drop
    // the second one from that frame's panel.
    const bool first = panel.Button(firstButton);
    panel.SameLine();
    const bool second = panel.Button(secondButton);
    if (!first && !second) return;
    if (!onOverwriteSelected) {
        SaveManager::Instance().Save();
        return;
    }
    // Only the first button agrees to the overwrite. The second just lets the confirmation go, and
    // clearing it in both cases keeps an old answer from being given twice.
    if (first && onOverwriteShow) onOverwriteShow(nullptr);
    onOverwriteShow = nullptr;
    RestoreButtons();
}

void TypesTest::RestoreButtons() {
    firstButton = "Save Scene";
    secondButton = "Load Scene";
    // Clearing the flag sends the next click down the plain save path again.
    onOverwriteSelected = false;
}

void TypesTest::createNewScene(std::string /*sceneName*/, int /*value*/) {
    SaveManager::Instance().getCurrentSaveGame().getSceneByName("scene");
}

// Dates.

void TimeTeste::Describe(Type<TimeTeste>& type) {
    type.Field("timeComponent1", &TimeTeste::timeComponent1);
    type.Field("timeComponent2", &TimeTeste::timeComponent2);
    type.Field("outputLog", &TimeTeste::outputLog);
    type.Field("screenPosition", &TimeTeste::screenPosition);
}

void TimeTeste::OnStart() {
    time1 = TimeComponent(false);
    // Writing the text out gives the first reload button something valid to read from the start;
    // the second text is not filled here.
    timeComponent1 = time1->ToString();
}

void TimeTeste::OnFrame() {
    DebugPanel panel(fmt::format("TimeTeste {}", GetObject().name), screenPosition);
    if (time1) panel.Label("Main Time is " + time1->ToString());
    if (time2) panel.Label("Second Time is " + time2->ToString());
    if (!outputLog.empty()) panel.Label("Output Log: " + outputLog);
    if (panel.Button("Generete new DateTime and compare with first")) {
        // The second time is taken on the first press and then kept, so later presses compare the
        // same two times until one is reloaded from its text.
        if (!time2) time2 = TimeComponent(false);
        if (time1) outputLog = TimeController::getInstance().timeSpan(*time1, *time2).ToString();
    }
    // An empty or malformed text throws, as reading any record does.
    if (panel.Button("Reload Time 1 by string")) {
        time1 = TimeComponent(timeComponent1);
        // Written back after parsing, so that the field shows the text form of the time actually
        // held.
        timeComponent1 = time1->ToString();
    }
    if (panel.Button("Reload Time 2 by string")) {
        time2 = TimeComponent(timeComponent2);
        timeComponent2 = time2->ToString();
    }
}

// Designers' calls.

void EnumTest::Describe(Type<EnumTest>& type) {
    type.Operation("StartEnum", &EnumTest::StartEnum);
    type.Operation("StartEnum2", &EnumTest::StartEnum2);
    type.Operation("StartEnum3", &EnumTest::StartEnum3);
    type.Operation("Updarer", &EnumTest::Updarer);
    type.Operation("Updarerer", &EnumTest::Updarerer);
}

// The enumeration is taken but not logged. The three StartEnum operations differ in their second
// argument, an int, a float or a string, which is the part that reaches the log.
void EnumTest::StartEnum(TESTE_ENUM /*value*/, int number) {
    Log::Info("{}", number);
}

void EnumTest::StartEnum2(TESTE_ENUM /*value*/, float number) {
    Log::Info("{}", FormatFloat(number));
}

void EnumTest::StartEnum3(TESTE_ENUM /*value*/, std::string text) {
    Log::Info("{}", text);
}

void EnumTest::Updarer() {
    Log::Info("Log");
}

void EnumTest::Updarerer() {
    Log::Info("Log");
}

// Timers.

void loop::Describe(Type<loop>& /*type*/) {}

void loop::OnFrame() {
    // The timer becomes a component of the manager's object, so without a manager the press is
    // ignored.
    if (!Input::KeyPressed(Key::T) || !GameManager::instance) return;
    // Timers add up and nothing here stops them: after three presses, six lines are logged each
    // second.
    GameManager::createCustomUpdate(0.5f, [](const std::string&) { Log::Info("Update"); }, true);
}

void NewBehaviourScript::Describe(Type<NewBehaviourScript>& /*type*/) {}

void Teste_Rotate::Describe(Type<Teste_Rotate>& /*type*/) {}

void Teste_Rotate::OnFrame() {
    // Multiplying by the frame's time keeps the speed independent of the frame rate: a frame of
    // 0.02 seconds turns the object by 0.2 degrees.
    GetTransform().Rotate(Euler(0, DEGREES_PER_SECOND * Time::Delta(), 0));
}

// Animation.

void TestsOfAnimatorController::Describe(Type<TestsOfAnimatorController>& type) {
    type.Base<CoreBehaviour>();
    type.Field("TwoHandedSlashDiagonalDownwardLeft", &TestsOfAnimatorController::TwoHandedSlashDiagonalDownwardLeft);
    type.Field("TwoHandedSlashDiagonalDownwardRight", &TestsOfAnimatorController::TwoHandedSlashDiagonalDownwardRight);
    type.Field("TwoHandedSlashDiagonalUpwardLeft", &TestsOfAnimatorController::TwoHandedSlashDiagonalUpwardLeft);
    type.Field("TwoHandedSlashHorizontalLeft", &TestsOfAnimatorController::TwoHandedSlashHorizontalLeft);
    type.Field("TwoHandedSlashHorizontalRight", &TestsOfAnimatorController::TwoHandedSlashHorizontalRight);
    type.Field("TwoHandedSlashVertical", &TestsOfAnimatorController::TwoHandedSlashVertical);
    type.Field("DownwardSlash", &TestsOfAnimatorController::DownwardSlash);
    type.Field("UpwardDiagonalSlashRight", &TestsOfAnimatorController::UpwardDiagonalSlashRight);
    type.Field("HighHorizontalSlashLeft", &TestsOfAnimatorController::HighHorizontalSlashLeft);
    type.Field("HighHorizontalSlashRight", &TestsOfAnimatorController::HighHorizontalSlashRight);
    type.Field("LowHorizontalSlashLeft", &TestsOfAnimatorController::LowHorizontalSlashLeft);
    type.Field("LowHorizontalSlashRight", &TestsOfAnimatorController::LowHorizontalSlashRight);
    type.Field("Thrust", &TestsOfAnimatorController::Thrust);
    type.Field("characterAnimators", &TestsOfAnimatorController::characterAnimators);
}

void TestsOfAnimatorController::OnStart() {
    // Set before the custom update is enabled, so that it starts with this period already in
    // place.
    customUpdateFrequence = PERIOD;
    enableCustomUpdate(true);
}

void TestsOfAnimatorController::onCustomUpdate() {
    // Pairs each animator parameter with the field of the same name. The table is rebuilt on every
    // update, so a field changed meanwhile takes effect at the next one, up to 5 seconds later. A
    // new slash needs a line here as well as in Describe.
    const std::pair<std::string_view, bool> slashes[]{
        {"TwoHandedSlashDiagonalDownwardLeft", TwoHandedSlashDiagonalDownwardLeft},
        {"TwoHandedSlashDiagonalDownwardRight", TwoHandedSlashDiagonalDownwardRight},
        {"TwoHandedSlashDiagonalUpwardLeft", TwoHandedSlashDiagonalUpwardLeft},
        {"TwoHandedSlashHorizontalLeft", TwoHandedSlashHorizontalLeft},
        {"TwoHandedSlashHorizontalRight", TwoHandedSlashHorizontalRight},
        {"TwoHandedSlashVertical", TwoHandedSlashVertical},
        {"DownwardSlash", DownwardSlash},
        {"UpwardDiagonalSlashRight", UpwardDiagonalSlashRight},
        {"HighHorizontalSlashLeft", HighHorizontalSlashLeft},
        {"HighHorizontalSlashRight", HighHorizontalSlashRight},
        {"LowHorizontalSlashLeft", LowHorizontalSlashLeft},
        {"LowHorizontalSlashRight", LowHorizontalSlashRight},
        {"Thrust", Thrust},
    };
    for (const Ref<Animator>& animator : characterAnimators) {
        if (!animator) continue;
        // Parameters whose field is false are written too; otherwise clearing a field would not
        // turn its slash off.
        for (const auto& [name, on] : slashes) animator->SetBool(name, on);
    }
    // This override replaces the base step, so it has to be called explicitly to run at all.
    CoreBehaviour::onCustomUpdate();
}

// Materials.

void TempBlendTeste::Describe(Type<TempBlendTeste>& type) {
    type.Field("tex", &TempBlendTeste::tex);
}

void TempBlendTeste::OnStart() {
    // Looked up once. On an object without a picture this stays empty, and OnFrame then ignores
    // the key.
    widgetTexture = GetComponent<Picture>();
}

void TempBlendTeste::OnFrame() {
    if (!Input::KeyPressed(Key::K) || !widgetTexture) return;
    // Taken by reference so that the changes below reach the picture's own material and not a
    // copy. A picture with no material set is left alone.
    std::optional<Material>& material = widgetTexture->material;
    if (!material) return;
    material->SetTexture("_SecTex", tex);
    material->SetFloat("_Blend", 1);
}
