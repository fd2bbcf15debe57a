#pragma once

#include "engine/ui/sprite.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/items/player_storage_data_manager.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "playthrough/road_fight.h"

/// Getting about the castle by taps: up to a thing and onto it, and into the storage chest by the storehouse.
class CastleWalk : public RoadFight {
protected:
    static EquipmentManager& Equipment() { return *Hero().GetComponent<EquipmentManager>(); }

    static Ui::UIPlayerStorageWindow* StorageWindow() {
        const std::vector<Ref<Ui::UIPlayerStorageWindow>> windows = Scenes::FindAll<Ui::UIPlayerStorageWindow>();
        return windows.empty() || !windows[0]->GetObject().IsActive() ? nullptr : windows[0].Get();
    }
    static Backpack& Chest() { return *PlayerStorageDataManager::instance->Backpack(); }
    static bool InTheChest(std::string_view id) {
        return std::ranges::any_of(Chest().slots,
                                   [&](const Ref<Item>& item) { return item && item->itemData->id == id; });
    }
    /// Up to a thing that a tap uses, until a tap on it, at its point or a little to either side where the hero
    /// stands before that, would find its own tap area and nothing before it, and the tap.
    void WalkUpAndTap(const SceneObject& thing, Vec3 point) {
        const Vec3 side = Normalized(thing.GetTransform().Right()) * 0.4f;
        std::optional<Vec3> found;
        const auto tapFindsIt = [&] {
            found.reset();
            if (!Hero().IsStopped()) return false;
            for (const Vec3 place : {point, point + side, point - side, point + WORLD_UP * 0.3f}) {
                if (!Reachable(place)) continue;
                const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(Camera::Main()->WorldToScreenPoint(place)));
                const std::optional<CastHit> hit = Physics::Raycast(ray, UNLIMITED, KavrelCollision::TappableLayers);
                if (hit && hit->GetObject().Parent() == &thing) found = place;
                if (found) return true;
            }
            return false;
        };
        const Vec3 at = thing.GetTransform().Position();
        const auto stops = [&] { (void)world->RunUntil([] { return Hero().IsStopped(); }, 10s); };
        stops();
        for (int move = 0; move < 6 && !tapFindsIt(); ++move) {
            if (Distance(Flat(HeroAt()), Flat(at)) > 4) {
                WalkTowardsUntil(thing, "a tap finds it, or he is near",
                                 [&] { return tapFindsIt() || Distance(Flat(HeroAt()), Flat(at)) < 4; });
                stops();
                continue;
            }
            // So near that his own figure hides it: out a few steps, and back towards it with the camera behind him.
            const Vec3 back = Normalized(Flat(HeroAt() - at));
            for (const float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f, 120.0f, -120.0f}) {
                const Vec3 place = at + glm::angleAxis(glm::radians(turn), WORLD_UP) * back * 7.0f;
                if (!WalksThere(place)) continue;
                TapToWalk(place);
                break;
            }
            Wait(0.5s);
            stops();
        }
        if (!found) throw std::runtime_error(fmt::format("no tap finds {}", thing.name));
        Tap(*found);
    }
    /// Up to the storage chest by the storehouse, and into it.
    void OpenTheChest() {
        const SceneObject& chest = SmartObjects::PlayerStorage::instance->GetObject();
        WalkUpAndTap(chest, chest.GetTransform().Position() + Vec3(0, 0.8f, 0));
        WaitUntil("the chest opens", [] { return StorageWindow() != nullptr; }, 30s);
        WaitForText("Storage Chest", 2s);
        Wait(0.5s);
    }
    void CloseTheChest() {
        Tap("Storage/Frame/Close");
        WaitUntil("the chest shuts", [] { return !StorageWindow(); }, 2s);
        Wait(1s);
    }
    /// Where the storage window shows an item of that kind, on the carried side or the chest's.
    static Vec2 StorageCell(std::string_view id, bool carried) {
        const Ui::UIPlayerStorageWindow& window = *StorageWindow();
        const Ref<Item> item = carried ? Equipment().TryGetItemById(id)
                                       : PlayerStorageDataManager::instance->Equipment()->TryGetItemById(id);
        if (!item) throw std::runtime_error(fmt::format("there is no {} to show", id));
        for (const Ref<Ui::UIPlayerStorageDragAndDropItem>& cell :
             carried ? window.InteractorItemSlots() : window.StorageItemSlots()) {
            if (cell->GetObject().IsActiveInHierarchy() && cell->sprite->spriteName == item->itemData->spriteIconName) {
                return cell->GetComponent<TouchBox>()->ScreenRect().Center();
            }
        }
        throw std::runtime_error(fmt::format("the window shows no {}", id));
    }
};
