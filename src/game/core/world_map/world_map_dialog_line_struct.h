#pragma once

#include <string>

template <class T>
class Type;

/// One line spoken on the world map before a journey: who says it, what, and on which side the speaker stands.
struct WorldMapDialogLineStruct {
    static constexpr int RIGHT_SIDE = 0;
    static constexpr int LEFT_SIDE = 1;

    static void Describe(Type<WorldMapDialogLineStruct>& type);

    std::string ownerSpriteName;  // the speaker's bust, under "HUD/Dialogue/"
    std::string ownerName;
    std::string text;
    int side = RIGHT_SIDE;  // any value but RIGHT_SIDE counts as LEFT_SIDE
};
