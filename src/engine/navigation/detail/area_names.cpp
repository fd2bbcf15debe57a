/*
 * Appends the areas of navigation.xml to the engine's own in file order, so moving an entry
 * changes the index of others.
 */
#include "engine/navigation/detail/area_names.h"

#include "engine/core.h"
#include "engine/data/xml_file.h"

namespace {

constexpr int MAX_AREAS = 16;  // a polygon's flags have a bit for each

}  // namespace

AreaNames::AreaNames() {
    const XmlFile file("navigation.xml");
    for (const DataNode& area : file.Root("Navigation").Children()) {
        area.AllowOnly("name");
        const auto name = area.Get<std::string>("name");
        if (Contains(names, name)) area.Fail("there is an area \"{}\" already", name);
        // The engine's three count as well, which leaves 13 for the file.
        if (Count(names) == MAX_AREAS) area.Fail("there can be only {} areas", MAX_AREAS);
        names.push_back(name);
    }
}
