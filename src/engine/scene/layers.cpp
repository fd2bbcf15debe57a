/*
 * Reads the layer names from layers.xml once, at construction, and turns a name or a number back
 * into a layer index.
 */
#include "engine/scene/layers.h"

#include "engine/base/text.h"
#include "engine/data/codec.h"
#include "engine/data/xml_file.h"

LayerNames::LayerNames() {
    const XmlFile file("layers.xml");
    for (const DataNode& layer : file.Root("Layers").Children()) {
        const int index = layer.Get<int>("index");
        if (index < 0 || index >= LAYER_COUNT) layer.Fail("there is no layer {}", index);
        names[index] = layer.Get<std::string>("name");
    }
}

std::optional<int> LayerNames::Find(std::string_view name) const {
    for (int index = 0; index < LAYER_COUNT; ++index) {
        // "5" gives 5 unless an earlier layer bears that name. Without the empty check, an empty
        // search would match an unnamed layer.
        if (!name.empty() && (names[index] == name || ParseInt(name) == index)) return index;
    }
    return std::nullopt;
}
