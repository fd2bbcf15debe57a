#pragma once

#include <string_view>

/// A window registry that lists a level's HUD window, and the HUD manager that runs it.
inline constexpr std::string_view HUD_REGISTRY = R"(
    <Object name="UI" template="ui/registry">
      <UIManager>
        <listOfWindowsAsTemplates><Window id="UIHudWindow" theWindowObject="@ui/windows/hud"/></listOfWindowsAsTemplates>
      </UIManager>
    </Object>
    <Object name="HUD"><HudManager/></Object>)";
