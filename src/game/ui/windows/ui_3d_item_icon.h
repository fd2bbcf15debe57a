#pragma once

#include "engine/core.h"
#include "game/items/item_data.h"

class PlayerController;
class Sprite;
class Widget;

/// The icon over an item that lies on the ground: its picture in its quality frame, with a tag when it is broken. It
/// follows the item on screen, and the item shows and hides it. A tap on it, or the guard key or button let go while
/// it is shown, raises `OnClick`.
class UI3dItemIcon : public Component {
public:
    static constexpr std::string_view BROKEN_TAG_SPRITE = "GUI_Item_broken_tag";
    static constexpr std::string_view NO_TAG_SPRITE = "GUI_Item_None";

    static void Describe(Type<UI3dItemIcon>& type);

    /// The picture comes from the first item atlas that holds it; without one the icon keeps the picture it has.
    void SetSprite(std::string_view spriteName, ItemData::QualityEnum quality, bool brokenItem) const;
    void SetTargetToFollow(Ref<Transform> targetToFollow) const;
    void Show();
    void Hide();
    bool IsShown() const { return isShown; }
    /// Bound to its tap in the layout.
    void GotClicked();

    Event<> OnClick;

    Ref<Sprite> iconSprite;
    Ref<Sprite> frameSprite;
    Ref<Sprite> brokenSprite;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Widget> uiWidget;
    Ref<PlayerController> playerController;
    bool isShown = false;
};
