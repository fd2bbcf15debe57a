#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/scene_object.h"

/// An object, with all below it, that scenes and code make copies of.
class Template {
public:
    /// A file of templates/, or of ui/ when the name starts with "ui/".
    static std::string FileOf(std::string_view name);
    /// Loaded once and kept as long as the world. Throws when it is missing or faulty.
    static Template& Load(std::string_view name);

    /// What a parameter sets, each as "path.field"; null when neither this template nor its basis has it.
    const std::vector<std::string>* FindParameter(std::string_view name) const;

    std::unique_ptr<SceneObject> root;
    const Template* basis = nullptr;
    OrderedMap<std::string, std::vector<std::string>> parameters;
};

/// The dormant root of a template, to read or to `Instantiate`. Throws when it is missing or faulty.
SceneObject& LoadTemplate(std::string_view name);
/// Empty when there is no such template.
Ref<SceneObject> FindTemplate(std::string_view name);
