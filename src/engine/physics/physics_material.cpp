/*
 * Loads friction and bounciness from an XML file, keeps the defaults for values left out, and
 * fails on unknown attributes or values out of range.
 */
#include "engine/physics/physics_material.h"

#include "engine/data/codec.h"
#include "engine/data/xml_file.h"

PhysicsMaterial::PhysicsMaterial(const std::string& file) {
    const XmlFile xml(file);
    const DataNode root = xml.Root("PhysicsMaterial");
    root.AllowOnly("friction bounciness");
    friction = root.Get("friction", friction);
    bounciness = root.Get("bounciness", bounciness);
    if (friction < 0 || bounciness < 0 || bounciness > 1) root.Fail("friction is from 0 up, bounciness from 0 to 1");
}
