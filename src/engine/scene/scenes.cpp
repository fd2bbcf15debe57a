/*
 * Gives game code plain functions over the services that hold the scene state. Loads become
 * requests to the `SceneDirector`, so they return before anything has changed. Searches walk the
 * roots of the `Hierarchy` depth first through active objects, and the callback's answer decides
 * whether the walk goes on.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/data/content.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/world.h"

namespace {

/// Depth first over the active objects, until `visit` answers true.
template <class Visit>
bool WalkActive(SceneObject& object, const Visit& visit) {
    // An inactive object is skipped with everything below it, so the visitor sees objects whose
    // ancestors are switched on too.
    if (!object.IsActive()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (WalkActive(object.Child(i), visit)) return true;
    }
    return false;
}

template <class Visit>
void WalkScene(const Visit& visit) {
    for (const auto& root : Service<Hierarchy>().Roots()) {
        if (WalkActive(*root, visit)) return;
    }
}

}  // namespace

namespace Scenes {

void Load(std::string_view name) {
    // Starting at `READY` skips the frames of progress, so the director's next `Advance` reads the
    // file.
    Service<SceneDirector>().Request(name, BackgroundLoad::READY);
}

void Load(int buildIndex) {
    if (const std::string* name = Service<SceneList>().namesByIndex.Find(buildIndex)) return Load(*name);
    Log::Error("[Scenes] No scene has the index {}", buildIndex);
}

Ref<BackgroundLoad> LoadInBackground(std::string_view name) {
    // Starting at 0 leaves two frames before the read, and the handle lets the caller watch
    // progress or hold back activation.
    return Service<SceneDirector>().Request(name, 0);
}

bool Exists(std::string_view name) {
    return Service<Content>().Exists(SceneDirector::FileOf(name));
}

const std::string& CurrentName() {
    return Service<SceneDirector>().currentName;
}

int CurrentIndex() {
    for (const auto& [index, name] : Service<SceneList>().namesByIndex) {
        // Several numbers may carry the same scene name; the first in the map's order is returned.
        if (name == CurrentName()) return index;
    }
    return -1;
}

Event<const std::string&>& OnLoaded() {
    return Service<SceneDirector>().OnLoaded;
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Service<Hierarchy>().Roots()) roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> FindObject(std::string_view name) {
    const std::size_t slash = name.find('/');
    Ref<SceneObject> found;
    WalkScene([&](SceneObject& object) {
        if (object.name != name.substr(0, slash)) return false;
        // For "Door/Handle", an object named "Door" is found by the walk, then "Handle" is looked
        // up among its children.
        found = slash == name.npos ? object : object.FindChild(name.substr(slash + 1));
        // `FindChild` also returns inactive objects. Such a result is dropped, and the false
        // answer below sends the walk on to the next object of the first name.
        if (found && !found->IsActiveInHierarchy()) found = nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    WalkScene([&](SceneObject& object) {
        if (object.tag == tag) found = object;
        // An empty handle is false, so the walk continues until a tag matches.
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> all;
    WalkScene([&](SceneObject& object) {
        if (object.tag == tag) all.emplace_back(object);
        // Answering false even on a match keeps the walk going through the other active objects.
        return false;
    });
    return all;
}

}  // namespace Scenes
