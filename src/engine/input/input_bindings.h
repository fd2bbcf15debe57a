#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/devices.h"

/// The named buttons and axes of content/input.xml. A service.
class InputBindings {
public:
    /// Throws the file's faults.
    InputBindings();

    /// Both throw std::invalid_argument for a name that the file does not have.
    Switch Button(std::string_view name, const Devices& devices) const;
    float Axis(std::string_view name, const Devices& devices) const;

private:
    struct ButtonBinding {
        std::string name;
        std::vector<Key> keys;
        std::optional<PadButton> pad;
    };
    struct AxisBinding {
        std::string name;
        std::vector<Key> negativeKeys;
        std::vector<Key> positiveKeys;
        std::optional<PadAxis> pad;
        bool invert = false;
    };

    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;
};
