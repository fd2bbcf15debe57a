/*
 * Builds templates on first use and keeps them by name in one shared map. Load and ObjectBuilder
 * call each other when one template uses another.
 */
#include "engine/data/template.h"

#include <map>

#include "engine/data/content.h"
#include "engine/data/object_builder.h"
#include "engine/scene/world.h"

namespace {

struct LoadedTemplates {
    std::map<std::string, Template, std::less<>> byName;
};

}  // namespace

std::string Template::FileOf(std::string_view name) {
    return fmt::format("{}{}.xml", name.starts_with("ui/") ? "" : "templates/", name);
}

Template& Template::Load(std::string_view name) {
    auto& templates = Service<LoadedTemplates>().byName;
    // It is listed before it is built: a template may refer to itself, and that is also how a cycle shows.
    const auto [entry, isNew] = templates.try_emplace(std::string(name));
    try {
        if (isNew) ObjectBuilder::BuildTemplate(entry->second, FileOf(name));
    } catch (...) {
        // Without this, a later Load would find the rootless entry and report a cycle instead of
        // the real fault. Nested loads may add entries meanwhile, as a std::map keeps its
        // iterators valid.
        templates.erase(entry);
        throw;
    }
    // If A is made from B and B from A, the inner Load of A finds the entry still without a root
    // and throws here.
    if (!entry->second.root) throw std::runtime_error(fmt::format("the template \"{}\" is built on itself", name));
    return entry->second;
}

const std::vector<std::string>* Template::FindParameter(std::string_view name) const {
    const std::vector<std::string>* targets = parameters.Find(name);
    return targets || !basis ? targets : basis->FindParameter(name);
}

SceneObject& LoadTemplate(std::string_view name) {
    return *Template::Load(name).root;
}

Ref<SceneObject> FindTemplate(std::string_view name) {
    if (!Service<Content>().Exists(Template::FileOf(name))) return {};
    return LoadTemplate(name);
}
