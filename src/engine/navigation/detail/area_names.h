#pragma once

#include <string>
#include <vector>

/// The navigation areas by index: the engine's three, then those of navigation.xml. A service.
struct AreaNames {
    AreaNames();

    std::vector<std::string> names{"Walkable", "Not walkable", "Jump"};
};
