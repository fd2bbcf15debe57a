#pragma once

#include "engine/ui/label.h"
#include "game/items/inventory_fixture.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_notify_window.h"

/// The inventory's hero in a level with its HUD and notices, able to use smart objects.
class LootTest : public InventoryTest {
protected:
    static constexpr std::string_view WINDOWS = R"(
        <Object name="UI" template="ui/registry">
          <UIManager itemAtlas="items">
            <listOfWindowsAsTemplates>
              <Window id="UINotifyWindow" theWindowObject="@ui/windows/notify"/>
              <Window id="UIHudWindow" theWindowObject="@ui/windows/hud"/>
            </listOfWindowsAsTemplates>
          </UIManager>
        </Object>
        <Object name="Services"><NotifyManager/></Object>
        <Object name="HUD"><HudManager/></Object>)";

    void LoadLevel(std::string_view extra = {}) {
        Load(fmt::format("{}{}", WINDOWS, extra));
        interactor = hero->GetObject().AddComponent<SmartObjects::SmartObjectsInteractor>();
        // Every toast is read as it ends, before the next one replaces it.
        ComponentAt<Ui::UINotifyWindow>("UI/Notify").OnSimplePushNotificationEnd.Add(&hero->GetObject(), [this] {
            toasts.push_back(ToastText());
        });
    }

    /// As the hero's arrival does it.
    void Use(std::string_view path) {
        SmartObjects::SmartObject& object = ComponentAt<SmartObjects::SmartObject>(path);
        object.SetInteractor(interactor);
        object.PlayInteraction();
    }

    static std::string ToastText() { return ComponentAt<Label>("UI/Notify/Toast/Card/Label").text; }
    static std::string Banner() {
        return ObjectAt("UI/Notify/Top").IsActive() ? ComponentAt<Label>("UI/Notify/Top/Label").text : "";
    }
    /// Lets every toast asked for so far run to its end.
    std::vector<std::string> Toasts() {
        world.RunFor(20s);
        return toasts;
    }
    static std::vector<Ref<DumbCollectableItemComponent>> Pickups() {
        return Scenes::FindAll<DumbCollectableItemComponent>();
    }

    Ref<SmartObjects::SmartObjectsInteractor> interactor;
    std::vector<std::string> toasts;
};
