#pragma once

#include "engine/core.h"

class NavLink;

/// Holds, as its children, the links that the stick can jump. A later one replaces an earlier one.
class JumpManager : public Component, public Singleton<JumpManager> {
public:
    /// By where the links start. Empty when there are none.
    Ref<NavLink> GetClosestLink(Vec3 fromPosition) const;

private:
    void OnCreate() override { instance = this; }
};
