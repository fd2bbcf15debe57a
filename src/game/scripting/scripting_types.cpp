#include "game/scripting/scripting_types.h"

#include "game/scripting/cutscene_manager.h"

void RegisterScriptingTypes(TypeRegistry& types) {
    types.Add<CutsceneManager, CutsceneStarter>();
}
