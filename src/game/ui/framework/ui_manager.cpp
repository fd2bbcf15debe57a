/*
 * Keeps two maps by window id, one of templates and one of windows ready to use, and fills both
 * from the scene's lists in OnCreate. Showing an id looks among the ready windows first and
 * otherwise copies the template; the copy then joins the ready ones, so closing finds only windows
 * that stood in the hierarchy or have been shown. Showing and closing also switch the advertising
 * banner. Apart from that, OnFrame passes the Escape key to the newest back callback, and
 * StartFade plays one of two tweens.
 */
#include "game/ui/framework/ui_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "engine/ui/tweens.h"
#include "game/services/ads/admob_manager.h"

namespace Ui {

namespace {

void SetColorAndAlpha(AlphaTween& fade, Color color, float alpha) {
    // The alpha goes in after the colour, which carries an alpha of its own.
    fade.GetComponent<Widget>()->color = color;
    fade.SetValue(alpha);
}

}  // namespace

void UIManager::InspectorWindowData::Describe(Type<InspectorWindowData>& type) {
    type.Field("id", &InspectorWindowData::id);
    type.Field("theWindowObject", &InspectorWindowData::theWindowObject);
}

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("uiCamera", &UIManager::uiCamera);
    type.Field("itemAtlas", &UIManager::itemAtlas);
    type.Field("iapProductAtlas", &UIManager::iapProductAtlas);
    type.Field("listOfWindowsAsTemplates", &UIManager::listOfWindowsAsTemplates);
    type.Field("listOfWindowsOnHierarchy", &UIManager::listOfWindowsOnHierarchy);
    type.Field("testWindowToOpen", &UIManager::testWindowToOpen);
    type.Field("fadeInImageAlphaTween", &UIManager::fadeInImageAlphaTween);
    type.Field("fadeOutImageAlphaTween", &UIManager::fadeOutImageAlphaTween);
    type.Field("nightmareTexture", &UIManager::nightmareTexture);
    type.Field("initialNightmareFXValue", &UIManager::initialNightmareFXValue);
    type.Operation("OpenTestWindowUnintegrated", &UIManager::OpenTestWindowUnintegrated);
}

void UIManager::OnCreate() {
    ClaimInstance();
    // Templates go in before the hierarchy's windows, so an id found in both lists keeps its
    // template, and the hierarchy entry is logged and left out. Entries without an object are
    // passed over without a message.
    for (const auto& [id, object] : listOfWindowsAsTemplates) {
        if (object && IsUnlisted(id)) windowsAsTemplates.TryAdd(id, object);
    }
    for (const auto& [id, object] : listOfWindowsOnHierarchy) {
        if (object && IsUnlisted(id)) Register(id, *object);
    }
    if (!nightmareTexture) return;
    if (std::optional<Material>& material = nightmareTexture->material)
        material->SetFloat("_Intensity", initialNightmareFXValue);
}

void UIManager::OnFrame() {
    if (!Input::KeyPressed(Key::Escape)) return;
    // An owner that was destroyed without unregistering must not swallow the key.
    std::erase_if(backButtonCallbackList, [](const Callback<void()>& callback) { return !callback; });
    if (!backButtonCallbackList.empty()) backButtonCallbackList.back()();
}

bool UIManager::IsUnlisted(UIEnumIdentifier id) const {
    if (!windows.Find(id) && !windowsAsTemplates.Find(id)) return true;
    Log::Error("[UIManager] A window is listed twice. The id is {}", EnumName(id));
    return false;
}

Ref<UIBaseWindow> UIManager::Register(UIEnumIdentifier id, const SceneObject& object) {
    const Ref<UIBaseWindow> window = object.GetComponent<UIBaseWindow>();
    if (!window) {
        Log::Error(
            "[UIManager] There is a window in the hierarchy without the UIBaseWindow(derived) script attached. The "
            "window's id is {}",
            EnumName(id));
        return {};
    }
    // Runs at registration, so a window is initialised before ShowWindow can reach it.
    window->Initialize();
    windows.TryAdd(id, window);
    return window;
}

Ref<UIBaseWindow> UIManager::CreateFromTemplate(UIEnumIdentifier id, const SceneObject& original) {
    const Ref<SceneObject> copy = Instantiate(original, GetObject());
    copy->GetTransform().SetLocalPosition({});
    copy->GetTransform().SetLocalScale(Vec3(1));
    const Ref<UIBaseWindow> window = Register(id, *copy);
    // The id stays out of `windows` in this case, so the next ShowWindow copies the template and
    // fails again; without this line each try would leave a stray object in the scene.
    if (!window) DestroyNow(copy);
    return window;
}

Ref<UIBaseWindow> UIManager::ShowWindow(UIEnumIdentifier id) {
    if (const Ref<AdmobManager> ads = AdmobManager::instance) {
        // The banner accompanies the HUD alone: showing another window hides it, and CloseWindow
        // brings it back.
        if (id == UIEnumIdentifier::UIHudWindow) {
            ads->ShowBanner();
        } else {
            ads->HideBanner();
        }
    }
    Ref<UIBaseWindow> window;
    // Must come before the template lookup, since the template's entry stays after the copy is
    // made and would yield a second copy.
    if (const Ref<UIBaseWindow>* registered = windows.Find(id)) {
        window = *registered;
    } else if (const Ref<SceneObject>* original = windowsAsTemplates.Find(id)) {
        window = CreateFromTemplate(id, **original);
    } else {
        Log::Warning(
            "[UIManager] The game is trying to open a window that is not set in the UIManager(on/off hiearchy). The id "
            "is {}",
            EnumName(id));
    }
    if (window) window->Show();
    return window;
}

void UIManager::CloseWindow(UIEnumIdentifier id) {
    // A template that was never shown has no entry here, so closing it ends in the error, even
    // though HasWindow is true for it.
    const Ref<UIBaseWindow>* window = windows.Find(id);
    if (!window) {
        return Log::Error(
            "[UIManager] The game is trying to close a window that is not set in the UIManager. The id is {}",
            EnumName(id));
    }
    if (AdmobManager::instance && id != UIEnumIdentifier::UIHudWindow) AdmobManager::instance->ShowBanner();
    (*window)->Close();
}

void UIManager::OpenTestWindowUnintegrated() {
    if (GetObject().IsDormant()) {
        return Log::Error(
            "[UIManager] You are trying to test a window but the application is not running. You must run the project "
            "first.");
    }
    ShowWindow(testWindowToOpen);
}

void UIManager::RegisterOnBackButtonCallback(Callback<void()> callback) {
    if (callback) backButtonCallbackList.push_back(std::move(callback));
}

void UIManager::UnregisterOnBackButtonCallback(const Callback<void()>& callback) {
    RemoveFirst(backButtonCallbackList, callback);
}

// Switches the opposite fade's picture off first, so that it does not lie over the one about to
// play.
void UIManager::StartFade(bool fadeIn, float duration, float delayTime, Callback<void()> callbackOnFinished,
                          Color fadeColor) {
    (fadeIn ? fadeOutImageAlphaTween : fadeInImageAlphaTween)->GetObject().SetActive(false);
    AlphaTween& fade = fadeIn ? *fadeInImageAlphaTween : *fadeOutImageAlphaTween;
    fade.GetObject().SetActive(true);
    fade.delay = delayTime;
    fade.duration = duration;
    Widget& cover = *fade.GetComponent<Widget>();
    // Only the colour is taken from the caller; the alpha stays at its present value, which
    // belongs to the tween.
    cover.color = fadeColor.WithAlpha(cover.Alpha());
    // Set before PlayForward, so the callback is in place however short the fade is.
    fade.OnFinished.Set(std::move(callbackOnFinished));
    fade.ResetToBeginning();
    fade.PlayForward();
}

void UIManager::SetFadeInColorAndAlpha(Color color, float alpha) const {
    SetColorAndAlpha(*fadeInImageAlphaTween, color, alpha);
}

void UIManager::SetFadeOutColorAndAlpha(Color color, float alpha) const {
    SetColorAndAlpha(*fadeOutImageAlphaTween, color, alpha);
}

}  // namespace Ui
