#include "game/hook_order.h"

#include "engine/scene/hook_order.h"
#include "game/characters/progression_manager.h"
#include "game/core/game_manager.h"
#include "game/core/indestructible_root.h"
#include "game/core/menu_scene_manager.h"
#include "game/core/spawn_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/input/touch_move_listener.h"
#include "game/items/inventory_initializer.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/skills_manager.h"
#include "game/level_objects/routes/fx_checkpoints.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/persistence/auto_load.h"
#include "game/persistence/auto_save.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/events/events_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/talk_frame_component.h"
#include "game/ui/framework/ui_manager.h"

void SetGameHookOrder(HookOrder& order) {
    // Managers subscribe to the save as they are created, and its own handlers must come first.
    order.Early<PersistenceManager>(Hook::Create);
    // Event handlers and arrow checkpoints register with it as they are created, and register nothing when it is not
    // there yet; it subscribes to the save as it is created.
    order.Early<EventsSystem::EventsManager>(Hook::Create);
    // The lasting services must be there in whichever scene the game starts.
    order.Early<IndestructibleRootCreator>(Hook::Create);
    // Any manager may open a window or hold the pause as soon as it is created.
    order.Early<Ui::UIManager, TimeScaleManager>(Hook::Create);
    // Managers come before characters, whose creation and start may ask them for timers, levels, spawn entries and
    // the level's statistics.
    order.Early<GameManager, StatisticsManager, SpawnManager, ProgressionManager>(Hook::Create);
    // A character applies its skills as it is created, and the catalogue gives their values.
    order.Early<SkillsManager>(Hook::Create);
    // A chest takes its smart object's play for itself, dropping what was bound before; other kinds listen after it.
    order.Early<SmartObjects::LootHolder>(Hook::Create);

    // It takes the hero's drive marker as it is created.
    order.Late<TouchMoveListener>(Hook::Create);
    // It takes the hero's components when it is created.
    order.Late<PlayerSheetManager>(Hook::Create);
    // It opens the HUD and fills it from the hero, his equipment and the sheet's ready powers as it is created.
    order.Late<HudManager>(Hook::Create);
    // It asks the HUD for its icon as it is created.
    order.Late<SmartObjects::SmartObject>(Hook::Create);

    // Its own lines open the start-up trace.
    order.Early<AnalyticsManager>(Hook::Start);
    // A talk waits out the frame's opening, whose length the frame sets as it starts.
    order.Early<TalkFrameComponent>(Hook::Start);

    // The overlay listens for the chain's first target, which its manager announces as it starts.
    order.Early<FXCheckpointController>(Hook::Start);

    // Some managers subscribe only when they start. What needs the loaded state to start is listed after this.
    order.Late<AutoLoad>(Hook::Start);
    // The hero's inventory comes from the save; the others' may depend on a vendor level that the save holds.
    order.Late<InventoryInitializer>(Hook::Start);
    // A vendor's goods are those of his level, which the save holds, and they replace what his inventory made.
    order.Late<SmartObjects::Shopkeeper>(Hook::Start);
    // It watches the wear of what the hero holds once the save has given it to him.
    order.Late<PlayerSheetManager>(Hook::Start);
    // Before the load it would take the save for an unversioned one, and delete it.
    order.Late<MenuSceneManager>(Hook::Start);
    // Before the load it would save the managers' empty state.
    order.Late<AutoSave>(Hook::Start);
    // Last of all: its start replays the active events, which needs the loaded flags, and step workers and loop
    // conditions that already listen, or a replayed composer holds the cinematic for good.
    order.Late<EventsSystem::EventsManager>(Hook::Start);
}
