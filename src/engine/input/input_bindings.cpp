/*
 * Reads input.xml once, on construction, into separate lists of buttons and axes. Each query finds
 * its binding by name and merges the bound keys and pad control from the devices passed in, so no
 * input state is kept here.
 */
#include "engine/input/input_bindings.h"

#include "engine/core.h"
#include "engine/data/fault_list.h"
#include "engine/data/xml_file.h"

namespace {

Switch AnyOf(const std::vector<Key>& keys, const Devices& devices) {
    Switch state;
    for (const Key key : keys) state |= devices.State(key);
    return state;
}

template <class Binding>
void AddUnique(std::vector<Binding>& bindings, Binding binding, const DataNode& node) {
    // Names are compared within one list only, so a button and an axis may share one.
    if (std::ranges::count(bindings, binding.name, &Binding::name)) node.Fail("\"{}\" is there twice", binding.name);
    bindings.push_back(std::move(binding));
}

template <class Binding>
const Binding& Named(const std::vector<Binding>& bindings, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(bindings, name, &Binding::name);
    if (found == bindings.end()) throw std::invalid_argument(fmt::format("input.xml has no {} \"{}\"", kind, name));
    // The reference stays good because the lists do not change after construction.
    return *found;
}

}  // namespace

InputBindings::InputBindings() {
    const auto read = [this](const DataNode& node) {
        const auto keys = [&node](std::string_view attribute) { return node.Get(attribute, std::vector<Key>()); };
        if (node.Name() == "Button") {
            node.AllowOnly("name keys pad");
            AddUnique(buttons,
                      {node.Get<std::string>("name"), keys("keys"), node.Get("pad", std::optional<PadButton>())}, node);
        } else if (node.Name() == "Axis") {
            node.AllowOnly("name negativeKeys positiveKeys pad invert");
            AddUnique(axes,
                      {node.Get<std::string>("name"), keys("negativeKeys"), keys("positiveKeys"),
                       node.Get("pad", std::optional<PadAxis>()), node.Get("invert", false)},
                      node);
        } else {
            node.Fail("expected Button or Axis");
        }
    };

    const XmlFile file("input.xml");
    FaultList faults;
    // Nodes are tried one by one and the throw comes after the loop, so that faults in several
    // nodes can be reported together.
    for (const DataNode& node : file.Root("Input").Children()) faults.Try(node, [&] { read(node); });
    faults.ThrowIfAny();
}

Switch InputBindings::Button(std::string_view name, const Devices& devices) const {
    const ButtonBinding& binding = Named(buttons, name, "button");
    // All bound controls act as one switch: with two keys, pressing the second while the first is
    // held is no new press, and the release comes when both are up.
    Switch state = AnyOf(binding.keys, devices);
    if (binding.pad) state |= devices.State(*binding.pad);
    return state;
}

float InputBindings::Axis(std::string_view name, const Devices& devices) const {
    const AxisBinding& binding = Named(axes, name, "axis");
    // Opposite keys held together cancel to 0, which leaves the axis to the pad, as if no key were
    // down.
    auto value =
        static_cast<float>(AnyOf(binding.positiveKeys, devices).down - AnyOf(binding.negativeKeys, devices).down);
    if (value == 0 && binding.pad) value = devices.Value(*binding.pad);
    // Inversion applies to the keys as well as the pad.
    return binding.invert ? -value : value;
}
