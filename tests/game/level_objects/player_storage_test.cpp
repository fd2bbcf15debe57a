#include "game/level_objects/smart_objects/player_storage.h"

#include <random>

#include "engine/data/template.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

using SmartObjects::PlayerStorage;
using SmartObjects::SmartObject;
using Ui::UIPlayerStorageWindow;

/// The castle's courtyard with its storage chest by the storehouse's door, and the hero standing in front of it, with
/// what a new game gives him.
class PlayerStorageTest : public WorldTest {
protected:
    void SetUp() override { Enter(); }

    void Enter() {
        world.LoadObjects(R"(
            <Object template="managers/level"/>
            <Object name="AutoSave"><AutoSave whenPlayerStorageInteractionEnded="true"/></Object>
            <Object template="places/courtyard"/>
            <Object name="Hero" template="characters/hero" position="11.15 0 12.9" rotation="0 90 0"/>
            <Object template="managers/game_camera" position="6.5 3 12.9" rotation="15 90 0"/>
            <Object template="managers/touch_input"/>)");
        world.RunFrames(2);
        chest = PlayerStorage::instance;
        hero = ObjectAt("Hero").GetComponent<EquipmentManager>();
        storage = PlayerStorageDataManager::instance;
    }

    SmartObject& Chest() const { return *chest->SmartObject(); }
    static Ref<UIPlayerStorageWindow> Window() { return Scenes::Find<UIPlayerStorageWindow>(Search::IncludeInactive); }
    static bool WindowShown() { return Window() && Window()->GetObject().IsActive(); }
    static bool Paused() { return GameManager::GetGameplayState() == GameplayState::PAUSE && Time::Scale() == 0; }
    /// How high the front of the lid is raised: 0 when shut, near 1 when open.
    static float LidRise() {
        return (ObjectAt("Courtyard/Market/Chest/Lid").GetTransform().LocalRotation() * WORLD_FORWARD).y;
    }
    static std::string CentreNotice() {
        return Scenes::Find<Ui::UINotifyWindow>(Search::IncludeInactive)->centerNotificationLabel->text;
    }

    /// The hero uses the chest, and its window opens 1.8 s later.
    void Open() {
        ObjectAt("Hero").GetComponent<SmartObjects::SmartObjectsInteractor>()->SetSmartObjectToInteract(Chest());
        world.RunFor(1.9s);
        ASSERT_TRUE(WindowShown());
    }
    void Close() {
        Window()->OnCloseButtonClick();
        world.RunFor(0.9s);
    }

    /// The index of the item in the list that the window shows, or -1.
    static int Find(const std::vector<Ref<Item>>& desk, std::string_view id) {
        for (int slot = 0; slot < Count(desk); ++slot) {
            if (desk[slot] && desk[slot]->itemData->id == id) return slot;
        }
        return -1;
    }
    std::vector<Ref<Item>> Carried() const { return hero->GenerateItemsDesk({}, false); }
    std::vector<Ref<Item>> Kept() const { return storage->Equipment()->GenerateItemsDesk({}, false); }
    static std::string SavedChest() {
        std::string ids;
        for (const auto& entry : PersistenceManager::instance->SilentlyLoadStateData().playerStoragePersistenceData) {
            if (entry) ids += entry->At("Id") + " ";
        }
        return ids;
    }

    Ref<PlayerStorage> chest;
    Ref<EquipmentManager> hero;
    Ref<PlayerStorageDataManager> storage;
};

TEST_F(PlayerStorageTest, TheLidOpensTheWindowOverAPausedGameAndShutsOnlyOnceTheGameRunsAgain) {
    ObjectAt("Hero").GetComponent<SmartObjects::SmartObjectsInteractor>()->SetSmartObjectToInteract(Chest());
    world.RunFor(1.7s);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Paused());
    EXPECT_GT(LidRise(), 0.5f);  // on its way up
    world.RunFor(0.2s);
    ASSERT_TRUE(WindowShown());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Window()->playerLevelLabel->text, std::to_string(PlayerComponent::instance->level));
    EXPECT_EQ(Count(Window()->InteractorItemSlots()), Count(Carried()));
    EXPECT_EQ(Count(Window()->StorageItemSlots()), 12);
    world.RunFor(2s);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Chest().IsInteracting());

    Window()->OnCloseButtonClick();
    world.RunFrames();
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 0);
    EXPECT_TRUE(Chest().IsInteracting());
    world.RunFor(0.9s);
    EXPECT_FALSE(Chest().IsInteracting());
    EXPECT_NEAR(LidRise(), 0, 0.01f);

    // Used again, and closed this time by the back key.
    Open();
    input.Press(Key::Escape);
    world.RunFor(0.9s);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Chest().IsInteracting());
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 0);
}

TEST_F(PlayerStorageTest, StoringAlwaysFitsCarryingNeedsRoomAndTheEndOfTheUseSavesTheChest) {
    Open();
    Window()->OnDropItemOnStoreArea(Find(Carried(), "W_Naginata"));
    Window()->OnDropItemOnStoreArea(Find(Carried(), "W_Katana"));  // out of his hand
    EXPECT_EQ(Find(Carried(), "W_Naginata"), -1);
    EXPECT_EQ(Find(Carried(), "W_Katana"), -1);
    EXPECT_EQ(Find(Kept(), "W_Naginata"), 0);
    EXPECT_EQ(Find(Kept(), "W_Katana"), 1);
    world.RunFrames();
    EXPECT_EQ(Window()->StorageItemSlots()[1]->sprite->spriteName,
              storage->Backpack()->slots[1]->itemData->spriteIconName);

    // With his backpack full he cannot take the katana back, and nothing moves.
    Backpack& pack = *hero->backpack;
    while (pack.TryGetEmptySlotIndex()) pack.Pack(ItemsManager::instance->InstantiateItem("T_Ink_Painting"));
    chest->RefreshItemDesks();
    Window()->OnDropItemOnCarryArea(Find(Kept(), "W_Katana"));
    world.RunFrames();
    EXPECT_EQ(CentreNotice(), PlayerStorage::CANT_CARRY_TEXT);
    EXPECT_EQ(Find(Kept(), "W_Katana"), 1);
    input.Press(Key::Escape);  // the notice goes first
    EXPECT_TRUE(WindowShown());

    // With room again he can.
    Window()->OnDropItemOnStoreArea(Find(Carried(), "T_Ink_Painting"));
    Window()->OnDropItemOnCarryArea(Find(Kept(), "W_Katana"));
    EXPECT_NE(Find(Carried(), "W_Katana"), -1);
    EXPECT_EQ(Find(Kept(), "W_Katana"), -1);

    EXPECT_EQ(SavedChest(), "");
    Close();
    EXPECT_EQ(SavedChest(), "W_Naginata T_Ink_Painting ");
}

TEST_F(PlayerStorageTest, ASecondChestIsRefusedAndNeverOpens) {
    const Ref<SceneObject> second = Instantiate(LoadTemplate("places/storage_chest"), {3, 0, 18.2f}, Quat());
    EXPECT_EQ(log.TakeErrors("The scene has more than 1 PlayerStorage,"), 1);
    EXPECT_EQ(PlayerStorage::instance, chest);
    second->GetComponent<SmartObject>()->PlayInteraction();
    world.RunFor(2s);
    EXPECT_FALSE(WindowShown());
    EXPECT_FALSE(Paused());
}

/// Whatever is moved, saved and loaded, every item is somewhere, once: nothing is made or lost but by the rules.
TEST_F(PlayerStorageTest, ALongRunOfMovesSavesAndLoadsNeitherMakesNorLosesAnything) {
    // What the hero and the chest hold together, by id and count.
    const auto everything = [&] {
        std::map<std::string, int> counts;
        for (const std::vector<Ref<Item>>& desk : {Carried(), Kept()}) {
            for (const Ref<Item>& item : desk) {
                if (item) counts[item->itemData->id] += item->itemData->quantity;
            }
        }
        for (int slot = 0; slot < Count(hero->slots); ++slot) {
            if (hero->IsSlotFixed(slot) && hero->slots[slot]) counts[hero->slots[slot]->itemData->id] += 1;
        }
        return counts;
    };
    // A full backpack, so that the chest grows past its own twelve slots.
    Backpack& pack = *hero->backpack;
    for (const char* id : {"T_Ink_Painting", "R_Iron_Ingot", "A_Do", "H_Kabuto", "O_Geta", "T_Koban", "C_Sake"}) {
        pack.Pack(ItemsManager::instance->InstantiateItem(id));
    }
    const std::map<std::string, int> before = everything();
    std::mt19937 random(20240611);
    Open();
    for (int move = 0; move < 200; ++move) {
        const int roll = std::uniform_int_distribution(0, 99)(random);
        // Waves of mostly storing, then of mostly taking back.
        const int storeShare = (move / 30) % 2 == 0 ? 80 : 15;
        if (roll < 6) {  // a save, and a load of it in place
            Close();
            PersistenceManager::instance->LoadStateData();
            world.RunFrames();
            Open();
        } else if (roll < 10) {  // away and back
            Close();
            Enter();
            Open();
        } else if (std::uniform_int_distribution(0, 99)(random) < storeShare) {
            Window()->OnDropItemOnStoreArea(std::uniform_int_distribution(0, Count(Carried()) - 1)(random));
        } else {
            Window()->OnDropItemOnCarryArea(std::uniform_int_distribution(0, Count(Kept()) - 1)(random));
        }
        ASSERT_EQ(everything(), before) << "after move " << move;
        ASSERT_GE(storage->Backpack()->GetQuantityOfEmptySlots(), PlayerStorageDataManager::FREE_SLOTS);
    }
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of the chest opening and of its window, with a
/// chest that is empty, one that is full, and an item held over the store area, at 4:3 and 21:9.
class PlayerStoragePictures : public PlayerStorageTest {
protected:
    void SetUp() override {}

    void Take(std::string_view name, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Storage-{}", name), width, height);
        Enter();
        world.RunFor(1s);  // the screen's fade from black
        ObjectAt("Hero").GetComponent<SmartObjects::SmartObjectsInteractor>()->SetSmartObjectToInteract(Chest());
        world.RunFor(1.7s);
        shots.Shoot("opening");
        world.RunFor(0.7s);
        shots.Shoot("empty");
        for (const char* id : {"W_Katana_sup", "A_Do", "H_Kabuto", "M_Broadhead_Arrows", "C_Elixir", "O_Tengu_Mask",
                               "J_Jade_Ring", "T_Koban", "R_Iron_Ingot", "P_Slot_D", "O_Shadow_Cloak", "K_Lockpick",
                               "W_Nodachi", "A_Kusari", "C_Sake", "T_Ink_Painting"}) {
            const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
            storage->Backpack()->Pack(item);
            storage->RefreshInfinitude();
        }
        storage->Backpack()->slots[1]->attritionData->SetCurrentDurability(0);
        storage->Backpack()->slots[0]->attritionData->SetCurrentDurability(300);
        chest->RefreshItemDesks();
        world.RunFrames(2);
        shots.Shoot("full");
        // Holding a carried item shows where it goes.
        const Vec2 katana = Window()->InteractorItemSlots()[0]->GetComponent<TouchBox>()->ScreenRect().Center();
        const Vec2 storeArea = Window()->storeArea->GetComponent<TouchBox>()->ScreenRect().Center();
        input.MouseDown(katana);
        world.RunFor(0.4s);
        input.MouseMove(storeArea + Vec2(-60, 40));
        world.RunFrames(3);
        shots.Shoot("held");
        input.MouseUp(storeArea + Vec2(-60, 40));
    }
};

TEST_F(PlayerStoragePictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(PlayerStoragePictures, Widest) {
    Take("21x9", 1680, 720);
}

}  // namespace
