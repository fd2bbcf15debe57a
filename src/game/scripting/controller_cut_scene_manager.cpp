/*
 * Runs a slide show step by step and then leaves for another scene. The first step runs at start;
 * each call of `NextScene` removes the old picture, shows the slide at `currentSceneIndex` and
 * moves the index on. Once the index has passed the last slide, the same call ends the show
 * through `EndScene`, which sets the entry point before it starts loading.
 */
#include "game/scripting/controller_cut_scene_manager.h"

#include "engine/data/template.h"
#include "engine/ui/label.h"
#include "game/core/loading_window_manager.h"
#include "game/core/spawn_manager.h"

void CutScene::Describe(Type<CutScene>& type) {
    type.Field("imageName", &CutScene::imageName);
    type.Field("textLine1", &CutScene::textLine1);
    type.Field("textLine2", &CutScene::textLine2);
}

void Controller_CutSceneManager::Describe(Type<Controller_CutSceneManager>& type) {
    type.Field("scenes", &Controller_CutSceneManager::scenes);
    type.Field("imageHolder", &Controller_CutSceneManager::imageHolder).Required();
    type.Field("text", &Controller_CutSceneManager::text).Required();
    type.Field("sceneToLoad", &Controller_CutSceneManager::sceneToLoad);
    type.Field("setSpawnPosition", &Controller_CutSceneManager::setSpawnPosition);
    type.Field("saveSpawnPosition", &Controller_CutSceneManager::saveSpawnPosition);
    type.Field("spawnPositionIndex", &Controller_CutSceneManager::spawnPositionIndex);
    type.Field("baseScenePath", &Controller_CutSceneManager::baseScenePath);
    type.Operation("NextScene", &Controller_CutSceneManager::NextScene);
    type.Operation("EndScene", &Controller_CutSceneManager::EndScene);
}

void Controller_CutSceneManager::NextScene() {
    if (currentImage) Destroy(currentImage);
    // With three slides, the calls at index 0, 1 and 2 show them, and the fourth finds 3 and ends
    // the show. An empty list ends it on the first call.
    if (currentSceneIndex >= Count(scenes)) return EndScene();

    const CutScene& slide = scenes[currentSceneIndex];
    const std::string path = fmt::format("{}{}", SLIDES_FOLDER, slide.imageName);
    Log::Info("{}", path);
    if (const Ref<SceneObject> picture = FindTemplate(path)) {
        currentImage = Instantiate(*picture, imageHolder);
        currentImage->GetTransform().SetLocalPosition({0, 0, 0});
        currentImage->GetTransform().SetLocalScale({1, 1, 1});
    } else {
        // Drops the reference to the picture destroyed above. The text and the index still go on,
        // so a missing picture does not stop the show.
        currentImage = {};
        Log::Error("[Controller_CutSceneManager] There is no slide \"{}\".", path);
    }
    text->text = fmt::format("{}\n{}", slide.textLine1, slide.textLine2);
    ++currentSceneIndex;
}

void Controller_CutSceneManager::EndScene() {
    if (setSpawnPosition) {
        SpawnManager& spawns = *SpawnManager::instance;
        spawns.SetSpawnPositionIndex(sceneToLoad, spawnPositionIndex);
        if (saveSpawnPosition) spawns.SilentSaveSpawnPosition();
    }
    LoadingWindowManager::StartLoadingWindow(sceneToLoad);
}
