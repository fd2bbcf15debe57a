#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

/// A scene that is being read in the background. It is gone once the scene has taken over.
class BackgroundLoad : public Object {
public:
    static constexpr float READY = 0.9f;

    float progress = 0;  // holds at READY until activation is allowed
    bool allowActivation = true;
};

/// The current scene and the way to the next. Scenes are the files of scenes/; scenes.xml numbers some of them.
namespace Scenes {

/// The change comes after the current frame, and the latest request wins. A scene that is missing or faulty is logged
/// as an error, and the current one stays.
void Load(std::string_view name);
void Load(int buildIndex);
Ref<BackgroundLoad> LoadInBackground(std::string_view name);

bool Exists(std::string_view name);
const std::string& CurrentName();
/// -1 for a scene without a number.
int CurrentIndex();
/// Raised with its name between a scene's `OnCreate`s and its `OnStart`s.
Event<const std::string&>& OnLoaded();

std::vector<Ref<SceneObject>> Roots();
/// The first active object of that name, in hierarchy order. A name with "/" goes on to its descendants.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// Walks the whole scene: keep the result rather than ask in every frame.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (search == Search::ActiveOnly && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(search)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> all = FindAll<T>(search);
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace Scenes
