#pragma once

#include <string_view>

/// A window registry that lists the notification window, and the service that fills it.
inline constexpr std::string_view NOTIFY_REGISTRY = R"(
    <Object name="UI" template="ui/registry">
      <UIManager>
        <listOfWindowsAsTemplates><Window id="UINotifyWindow" theWindowObject="@ui/windows/notify"/>
        </listOfWindowsAsTemplates>
      </UIManager>
    </Object>
    <Object name="Services"><NotifyManager/></Object>)";
