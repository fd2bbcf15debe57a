#pragma once

#include "engine/core.h"

class Label;

/// Stands in for the device's own drawing of advertising where the advertising service leaves it to the game: a
/// strip at the top of the screen while a banner is up, and a cover over everything, with the seconds left, while a
/// full-screen ad runs. Each says what it is, in the service's words.
class AdPanels : public Component {
public:
    static void Describe(Type<AdPanels>& type);

    Ref<SceneObject> banner;
    Ref<Label> bannerLabel;
    Ref<SceneObject> cover;  // takes every touch while it is up
    Ref<Label> coverLabel;
    Ref<Label> coverCountdown;  // whole seconds left
    Ref<Label> coverNotice;

private:
    void OnLateFrame() override;
};
