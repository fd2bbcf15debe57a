/*
 * Tries every content file and gathers the faults instead of stopping at the first. A file goes to
 * each resource class whose folder and extension match, and an XML file that none claims is
 * handled by its place in the folder. The registered checks run after all the files.
 */
#include "engine/data/content_check.h"

#include "engine/base/text.h"
#include "engine/data/object_builder.h"
#include "engine/data/template.h"
#include "engine/data/type_registry.h"
#include "engine/data/xml_file.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/world.h"

namespace {

/// The name of the resource that a file holds; empty when the file is not of that kind.
std::string_view NameIn(const ResourceKind& kind, std::string_view file) {
    if (!file.starts_with(fmt::format("{}/", kind.folder))) return {};
    // The extra one is the slash: "resources/help/start.txt" becomes "help/start".
    file.remove_prefix(kind.folder.size() + 1);
    for (const std::string_view extension : Words(kind.extensions)) {
        if (file.ends_with(extension)) return file.substr(0, file.size() - extension.size());
    }
    return {};
}

void CheckFile(const std::string& file) {
    bool isClaimed = false;
    for (const TypeRegistry::ResourceCheck& check : Service<TypeRegistry>().resourceChecks) {
        const std::string_view name = NameIn(check.kind, file);
        if (name.empty()) continue;
        isClaimed = true;
        // The loop goes on after this, as several classes may claim one file.
        check.load(name);
    }
    if (isClaimed || !file.ends_with(".xml")) return;

    if (file.starts_with("scenes/")) {
        ObjectBuilder::BuildScene(file);
    } else if (file.starts_with("templates/")) {
        LoadTemplate(NameIn({"templates", ".xml"}, file));
    } else if (file.starts_with("ui/")) {
        // Templates from ui/ keep the folder in their name: "ui/menu.xml" is loaded as "ui/menu".
        LoadTemplate(fmt::format("ui/{}", NameIn({"ui", ".xml"}, file)));
    } else if (file == "scenes.xml") {
        Service<SceneList>();
    } else {
        const XmlFile wellFormed(file);
    }
}

}  // namespace

std::vector<std::string> CheckContent() {
    FaultList faults;
    const auto attempt = [&faults](std::string_view file, const auto& check) {
        try {
            // Must come before the general handler, which would catch it too and put a second
            // place in front.
            check();
        } catch (const ContentError& error) {
            faults.Note(error.what());
        } catch (const std::exception& error) {
            faults.Note(ContentError(file, 1, error.what()).what());
        }
    };
    for (const std::string& file : Service<Content>().List("")) attempt(file, [&] { CheckFile(file); });
    for (const auto check : Service<TypeRegistry>().checks) attempt("content", check);
    return faults.Faults();
}
