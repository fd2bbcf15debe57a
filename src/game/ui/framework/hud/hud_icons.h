#pragma once

#include "engine/ui/atlas.h"

class Camera;
class Grid;
class Sprite;
class Widget;

/// Keeps a HUD icon over a world anchor, held inside the screen's border and on whole pixels.
class ScreenClampedIcon : public Component {
public:
    static constexpr float VIEWPORT_BORDER = 0.05f;

    /// Follows it each frame, and is placed at once.
    void SetTargetToFollow(Ref<Transform> anchor);
    void UpdatePositionBasedOnTarget(Ref<Transform> anchor);

    Ref<Transform> targetToFollow;

protected:
    ScreenClampedIcon() = default;

    void OnCreate() override;
    void OnFrame() override;

    Ref<Camera> gameCamera;
    Ref<Camera> uiCamera;
};

/// The tappable prompt over an enemy whose blow can be parried: normal, perfect and confirmed looks.
class UIParryIcon : public ScreenClampedIcon {
public:
    static constexpr float CONFIRMED_TIME = 1;  // seconds

    static void Describe(Type<UIParryIcon>& type);

    void SetupPerfectState() const;
    void SetupConfirmedState() const;
    void DestroyParryIcon();
    void ConfirmAndDestroyInADelayedTime();

    Ref<SceneObject> normalUiObject;
    Ref<SceneObject> perfectUiObject;
    Ref<SceneObject> confirmedUiObject;

private:
    Routine DelayedDestroy();
};

/// The block prompt over the hero.
class UIBlockIcon : public ScreenClampedIcon {
public:
    static void Describe(Type<UIBlockIcon>& type);
};

/// The interaction icon over a smart object, shown and hidden through its alpha.
class UISmartObjectIcon : public Component {
public:
    static void Describe(Type<UISmartObjectIcon>& type);

    /// From the first atlas that holds it; nothing changes when none does.
    void SetSprite(std::string_view spriteName) const;
    void SetTargetToFollow(Ref<Transform> anchor) const;
    void Show();
    void Hide();
    void ChangeToNormal() const;
    void ChangeToActive() const;
    bool IsShowing() const { return isShowing; }

    std::vector<Atlas> iconPossibleAtlas;
    Ref<Sprite> iconSprite;
    Color normalColor = Color::WHITE;
    Color activeColor = Color::WHITE;

private:
    void OnCreate() override;

    Ref<Widget> uiWidget;
    bool isShowing = false;
};

namespace Ui {

/// An icon in the row of running effects, with an overlay that empties as its time runs out.
class UIActiveEffect : public Component {
public:
    static void Describe(Type<UIActiveEffect>& type);

    /// An empty atlas keeps the sprite's own.
    void Setup(const Atlas& atlas, std::string_view spriteName, float time);

    Ref<Grid> gridEffectsActivated;
    Ref<Sprite> sprite;
    Ref<Sprite> borderSprite;
    Ref<Sprite> backgroundSprite;
    Ref<Sprite> cooldownSprite;  // filled

private:
    void OnFrame() override;

    float timer = 0;
    float targetTime = 0;  // seconds
};

}  // namespace Ui
