/*
 * Names the fields of a dialogue line so that content can fill them in.
 */
#include "game/core/world_map/world_map_dialog_line_struct.h"

#include "engine/core.h"

void WorldMapDialogLineStruct::Describe(Type<WorldMapDialogLineStruct>& type) {
    type.Field("ownerSpriteName", &WorldMapDialogLineStruct::ownerSpriteName);
    type.Field("ownerName", &WorldMapDialogLineStruct::ownerName);
    type.Field("text", &WorldMapDialogLineStruct::text);
    type.Field("side", &WorldMapDialogLineStruct::side);
}
