#pragma once

#include "engine/core.h"

/// Tells the nightmare shaders where the dream gives way: around its object, or everywhere. It gives its local
/// position, so it belongs on an object at the top of the scene, such as the hero.
class NightmareMaterialFX : public Component {
public:
    static constexpr std::string_view SHOW = "NightmareShow";
    static constexpr std::string_view REVEAL_POSITION = "_VarnoPos";
    static constexpr float SHOW_EVERYTHING = 10000;  // metres added to the reach of what is seen

    static void Describe(Type<NightmareMaterialFX>& type);

    bool ShowAll = false;

private:
    void OnFrame() override;
};
