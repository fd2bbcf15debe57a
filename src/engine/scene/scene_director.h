#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/scenes.h"

/// The numbered scenes of scenes.xml. A service.
struct SceneList {
    SceneList();

    OrderedMap<int, std::string> namesByIndex;
};

/// Replaces one scene with the next between two frames. A service.
class SceneDirector {
public:
    static std::string FileOf(std::string_view sceneName);

    Ref<BackgroundLoad> Request(std::string_view name, float progress);
    void CancelLoad() { pending.reset(); }
    /// Takes the pending load one frame further.
    void Advance();

    std::string currentName;
    Event<const std::string&> OnLoaded;

private:
    struct PendingLoad : BackgroundLoad {
        std::string name;
        std::unique_ptr<SceneObject> scene;  // dormant, once it is read
    };

    void Activate(PendingLoad& load);

    std::unique_ptr<PendingLoad> pending;
};
