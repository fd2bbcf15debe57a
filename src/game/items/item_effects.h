#pragma once

#include "engine/core.h"

class EffectData;

/// What items can do to their owners, by the ids that the catalogue uses.
class ItemEffects {
public:
    /// Gives a routine that changes the target. The texts are the catalogue's three arguments.
    using Factory = Routine (*)(std::string arg0, std::string arg1, std::string arg2, Ref<SceneObject> target);
    using Table = OrderedMap<std::string_view, Factory>;

    static const Table& EffectsDoFunc() { return Registry().doFunc; }
    /// Only the lasting changes can be undone.
    static const Table& EffectsUndoFunc() { return Registry().undoFunc; }

    /// Runs the table's routine for that record on `runner`. Nothing starts without a record, or for an id that the
    /// table lacks.
    static RoutineHandle Start(const Table& table, Ref<EffectData> effect, Ref<SceneObject> target, Component& runner);

private:
    ItemEffects();

    static const ItemEffects& Registry();
    void RegisterEffect(std::string_view id, Factory FuncDo, Factory FuncUndo = nullptr);

    Table doFunc;
    Table undoFunc;
};
