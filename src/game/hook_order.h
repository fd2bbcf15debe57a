#pragma once

class HookOrder;

/// The one table of which classes get a hook before or after the others.
void SetGameHookOrder(HookOrder& order);
