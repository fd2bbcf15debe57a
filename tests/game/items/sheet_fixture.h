#pragma once

#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/characters/player_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/framework/ui_simple_push_notification.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

/// A level with all its managers and windows, and the hero as he plays, with what a new game gives him.
class SheetTest : public WorldTest {
protected:
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format(R"(<Object template="managers/level"/>{}{}
            <Object name="Hero" template="characters/hero" position="0 0 0"/>{})",
                                      FLAT_GROUND, FIELD_EYE, extra));
        world.RunFrames(2);
        sheet = PlayerSheetManager::instance;
        hero = PlayerComponent::instance;
        backpack = hero->GetComponent<Backpack>();
        equipment = hero->GetComponent<EquipmentManager>();
    }

    /// Opened as the bust does it, and the first fill shown.
    Ui::UIPlayerSheetWindow& Open() {
        sheet->ShowPlayerSheet();
        world.RunFrames(2);
        return *sheet->uiPlayerSheetWindow;
    }

    static Ref<Item> Make(std::string_view id) { return ItemsManager::instance->InstantiateItem(id); }
    Ref<Item> Pack(std::string_view id, std::optional<int> slot = {}) const {
        const Ref<Item> item = Make(id);
        backpack->Pack(item, slot);
        return item;
    }
    void EmptyInventory() const {
        backpack->DestroyAllPackedItems();
        equipment->DestroyAllEquipedItems();
        ItemSlots::DestroyAll(backpack->questSlots);
    }

    /// The centre notice on the screen, which it then takes away; empty when there is none.
    static std::string TakeCenterNotice() {
        const std::vector<Ref<Ui::UINotifyWindow>> windows = Scenes::FindAll<Ui::UINotifyWindow>();
        if (windows.empty() || !windows.front()->centerNotificationContainer->IsActive()) return {};
        std::string text = windows.front()->centerNotificationLabel->text;
        NotifyManager::instance->CloseCenterNotification();
        return text;
    }
    /// The toast that is showing.
    static std::string ToastText() {
        const std::vector<Ref<Ui::UINotifyWindow>> windows = Scenes::FindAll<Ui::UINotifyWindow>();
        return windows.empty() ? std::string() : windows.front()->uiSimplePushNotification->notificationLabel->text;
    }

    /// The middle of a cell on the screen.
    static Vec2 PlaceOf(std::string_view path) { return ComponentAt<TouchBox>(path).ScreenRect().Center(); }

    static constexpr std::string_view PAGES = "PlayerSheet/Frame/Strip/Pages";

    Ref<PlayerSheetManager> sheet;
    Ref<PlayerComponent> hero;
    Ref<Backpack> backpack;
    Ref<EquipmentManager> equipment;
};
