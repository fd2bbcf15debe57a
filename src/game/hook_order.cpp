#include "game/hook_order.h"

#include "engine/scene/hook_order.h"

void SetGameHookOrder([[maybe_unused]] HookOrder& order) {}
