#pragma once

#include "engine/core.h"
#include "engine/ui/atlas.h"
#include "game/ui/framework/ui_base_window.h"
#include "game/ui/framework/ui_enum_identifier.h"

class AlphaTween;
class Camera;
class Picture;

namespace Ui {

/// The scene's window registry, with the screen fades and the back key. It keeps no stack: any windows may be open at
/// once, and their panels' depths decide which is on top.
class UIManager : public Component, public Singleton<UIManager> {
public:
    struct InspectorWindowData {
        static void Describe(Type<InspectorWindowData>& type);

        UIEnumIdentifier id{};
        Ref<SceneObject> theWindowObject;
    };

    /// The form that `FormatGrouped` writes.
    static constexpr std::string_view MONEY_FORMAT = "#,###0";
    static constexpr std::string_view XP_FORMAT = "#,###0";

    static void Describe(Type<UIManager>& type);

    /// Makes the window from its template on first use. Empty when the scene has no such window.
    Ref<UIBaseWindow> ShowWindow(UIEnumIdentifier id);
    /// Also empty when the window is of another class.
    template <class Window>
    Ref<Window> ShowWindow(UIEnumIdentifier id) {
        return ShowWindow(id).As<Window>();
    }
    void CloseWindow(UIEnumIdentifier id);
    /// Whether the scene lists the window, made already or not.
    bool HasWindow(UIEnumIdentifier id) const { return windows.Contains(id) || windowsAsTemplates.Contains(id); }
    void OpenTestWindowUnintegrated();

    /// Only the newest callback answers the back key, and it stays until its owner takes it out.
    void RegisterOnBackButtonCallback(Callback<void()> callback);
    void UnregisterOnBackButtonCallback(const Callback<void()>& callback);

    /// Fading in covers the screen with the colour, fading out uncovers it. The colour's alpha is ignored.
    void StartFade(bool fadeIn, float duration, float delayTime, Callback<void()> callbackOnFinished, Color fadeColor);
    void SetFadeInColorAndAlpha(Color color, float alpha) const;
    void SetFadeOutColorAndAlpha(Color color, float alpha) const;

    Ref<Camera> uiCamera;
    std::vector<Atlas> itemAtlas;
    std::vector<Atlas> iapProductAtlas;
    std::vector<InspectorWindowData> listOfWindowsAsTemplates;
    std::vector<InspectorWindowData> listOfWindowsOnHierarchy;
    UIEnumIdentifier testWindowToOpen{};
    Ref<AlphaTween> fadeInImageAlphaTween;
    Ref<AlphaTween> fadeOutImageAlphaTween;
    Ref<Picture> nightmareTexture;  // a full-screen overlay whose material has an "_Intensity"
    float initialNightmareFXValue = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The first entry for an id counts; a later one is an error.
    bool IsUnlisted(UIEnumIdentifier id) const;
    Ref<UIBaseWindow> Register(UIEnumIdentifier id, const SceneObject& object);
    Ref<UIBaseWindow> CreateFromTemplate(UIEnumIdentifier id, const SceneObject& original);

    OrderedMap<UIEnumIdentifier, Ref<SceneObject>> windowsAsTemplates;
    OrderedMap<UIEnumIdentifier, Ref<UIBaseWindow>> windows;
    std::vector<Callback<void()>> backButtonCallbackList;  // oldest first
};

}  // namespace Ui
