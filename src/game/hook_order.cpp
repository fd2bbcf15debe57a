#include "game/hook_order.h"

#include "engine/scene/hook_order.h"
#include "game/persistence/auto_load.h"
#include "game/persistence/auto_save.h"
#include "game/persistence/persistence_manager.h"

void SetGameHookOrder(HookOrder& order) {
    // Managers subscribe to the save as they are created, and its own handlers must come first.
    order.Early<PersistenceManager>(Hook::Create);

    // Some managers subscribe only when they start. What needs the loaded state to start is listed after this.
    order.Late<AutoLoad>(Hook::Start);
    // Before the load it would save the managers' empty state.
    order.Late<AutoSave>(Hook::Start);
}
