/*
 * Carries a scene change from request to activation. A request is stored, and later calls to
 * `Advance` raise its progress, read the file into a dormant scene and, once allowed, swap that in
 * for the current one. There is one pending slot, and a failure while reading empties it before
 * the current scene has been touched.
 */
#include "engine/scene/scene_director.h"

#include "engine/base/log.h"
#include "engine/data/codec.h"
#include "engine/data/object_builder.h"
#include "engine/data/xml_file.h"
#include "engine/scene/hierarchy.h"

namespace {

/// Reading takes one frame. A background load lets two others pass first, so that its loading screen is up by then.
constexpr float PROGRESS_PER_FRAME = 0.31f;

}  // namespace

SceneList::SceneList() {
    const XmlFile file("scenes.xml");
    for (const DataNode& scene : file.Root("Scenes").Children()) {
        const auto name = scene.Get<std::string>("name");
        if (!Scenes::Exists(name)) scene.Fail("there is no scene \"{}\"", name);
        // An index stands for one scene, so a second entry with the same number is refused.
        if (!namesByIndex.TryAdd(scene.Get<int>("index"), name)) scene.Fail("the index is taken");
    }
}

std::string SceneDirector::FileOf(std::string_view sceneName) {
    return fmt::format("scenes/{}.xml", sceneName);
}

Ref<BackgroundLoad> SceneDirector::Request(std::string_view name, float progress) {
    // An earlier request is deleted here, along with a scene it may have read already.
    pending = std::make_unique<PendingLoad>();
    pending->name = name;
    pending->progress = progress;
    return pending.get();
}

void SceneDirector::Advance() {
    if (!pending) return;
    // From 0 this gives 0.31, 0.62 and then 0.9 (0.93 capped), so the third call reads the file. A
    // request that starts at `READY` is read by the first.
    pending->progress = std::min(pending->progress + PROGRESS_PER_FRAME, BackgroundLoad::READY);
    if (pending->progress < BackgroundLoad::READY) return;
    try {
        // While activation is held back, later calls come by here again and must not read the file
        // twice.
        if (!pending->scene) pending->scene = ObjectBuilder::BuildScene(FileOf(pending->name));
        // The new scene's hooks may ask for yet another.
        if (pending->allowActivation) Activate(*std::exchange(pending, nullptr));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        pending.reset();
    }
}

void SceneDirector::Activate(PendingLoad& load) {
    auto& hierarchy = Service<Hierarchy>();
    hierarchy.DestroyRoots(Hierarchy::Survivors::Keep);
    // Set before the adoption, so that hooks run during it see the new name.
    currentName = load.name;
    hierarchy.AdoptScene(*load.scene, [] { World::Current().RunSystems(&System::OnSceneBuilt); });
    OnLoaded(load.name);
}
