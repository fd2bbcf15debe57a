/*
 * Looks up pictures by name, writes the texts of a current and a next level, and closes a window
 * together with its picture. The functions keep no state of their own and work only on the objects
 * passed in.
 */
#include "game/ui/windows/player_sheet/description_window_parts.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "game/ui/framework/ui_base_window.h"

namespace Ui::DescriptionWindowParts {

Resource<Texture> Picture(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    return Resource<Texture>::Find(fmt::format("{}{}", PICTURES_FOLDER, spriteName));
}

void ShowLevelTexts(const std::vector<std::string>& levelDescription, int level, SceneObject& currentHeading,
                    Label& currentText, SceneObject& nextHeading, Label& nextText) {
    // With three texts, level 1 shows entries 1 and 2, level 2 shows entry 2 alone, and level 3 or
    // -1 shows neither.
    const int count = static_cast<int>(levelDescription.size());
    const bool known = level >= 0 && level < count;
    const bool hasNext = known && level < count - 1;
    currentHeading.SetActive(known);
    currentText.text = known ? levelDescription[static_cast<std::size_t>(level)] : std::string(NO_TEXT);
    nextHeading.SetActive(hasNext);
    nextText.text = hasNext ? levelDescription[static_cast<std::size_t>(level) + 1] : std::string(NO_TEXT);
}

void Close(UIBaseWindow& window, ::Picture& picture) {
    window.DisableInteraction();
    if (const Ref<Panel> panel = window.Panel()) panel->SetAlpha(0);
    // The texture is let go before ReleaseUnused, so that this picture no longer holds it when
    // unused content is released.
    if (picture.texture) picture.texture = nullptr;
    Service<Content>().ReleaseUnused();
    window.Deactivate();
}

}  // namespace Ui::DescriptionWindowParts
