#pragma once

#include "engine/core.h"

class Label;
class Picture;
class Texture;

namespace Ui {

class UIBaseWindow;

/// What the description windows have in common.
namespace DescriptionWindowParts {

/// The folder of the Ki powers' and skills' pictures.
inline constexpr std::string_view PICTURES_FOLDER = "Ki Powers/";
/// A text that shows nothing but keeps the label's line.
inline constexpr std::string_view NO_TEXT = " ";

/// The picture of that name, or none when there is no such texture.
Resource<Texture> Picture(std::string_view spriteName);

/// The texts of the level held and of the next, from a list whose entry n tells of level n. A level past the list
/// hides both headings.
void ShowLevelTexts(const std::vector<std::string>& levelDescription, int level, SceneObject& currentHeading,
                    Label& currentText, SceneObject& nextHeading, Label& nextText);

/// Takes the window from the screen and lets go of its picture.
void Close(UIBaseWindow& window, ::Picture& picture);

}  // namespace DescriptionWindowParts

}  // namespace Ui
