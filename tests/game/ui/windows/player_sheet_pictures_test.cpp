#include "engine/platform/screen.h"
#include "game/characters/controllers/player_controller.h"
#include "game/items/sheet_fixture.h"
#include "game/items/skills_manager.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_button.h"
#include "support/hud_shots.h"

namespace {

/// Pictures of every page of the sheet, full and empty, when KAVRELON_HUD_SHOTS names a folder. Each width is a test of
/// its own, since the picture's surface takes the screen's size once.
class SheetPictures : public SheetTest {
protected:
    void Take(std::string_view name, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Sheet-{}", name), width, height);
        Load(R"(<Object template="places/garden"/>)");
        world.RunFor(0.5s);  // out of the scene's fade from black
        const auto tabs = [&]() -> UIPlayerSheetButton& { return *sheet->uiPlayerSheetWindow->containerButtons; };
        const auto shootPages = [&](std::string_view what) {
            for (const int page : {0, 1, 2, 3, 5, 6}) {
                tabs().SetCurrentButton(page);
                world.RunFor(1.2s);
                shots.Shoot(fmt::format("{}-{}", what, page));
            }
        };

        // As a hero who has come some way: worn, hurt, rich, with powers and skills.
        hero->level = 4;
        hero->xp = 47500;
        hero->health = 83.6f;
        hero->SetMon(12450);
        hero->powerPoints = 3;
        hero->skillPoints = 2;
        hero->myKiPowersDictionary[KiPowers::KiPowerId::WarShout] = 2;
        hero->myKiPowersDictionary[KiPowers::KiPowerId::TigerSlice] = 4;
        sheet->equipedKiPowerIds[2] = KiPowers::KiPowerId::WarShout;
        hero->unlockedSkillsIds = {SkillId::Swimming, SkillId::Lightfooted};
        hero->SetSkillLevel(SkillId::Swimming, 2);
        equipment->GetItemAt(0)->attritionData->SetCurrentDurability(3);
        Pack("W_Nodachi")->attritionData->SetCurrentDurability(0);
        Pack("A_Kusari");
        Pack("P_Slot_D");
        backpack->ReceiveQuestItem(Make("Q_Sealed_Letter"));
        Open();
        shootPages("full");
        // An item held over the pack, with the drop box below, and a description over the sheet.
        tabs().SetCurrentButton(1);
        world.RunFor(1s);
        const auto cell = [&](int slot) {
            return ComponentAt<TouchBox>(
                       fmt::format("Managers/UI/PlayerSheet/Frame/Strip/Pages/Gear/Pack/View/Rows/Slot{}", slot))
                .ScreenRect()
                .Center();
        };
        const Vec2 home = cell(1);  // the cell follows the finger once it is up
        input.FingerDown(0, home);
        world.RunFor(0.35s);
        input.FingerMove(0, home * 0.35f + cell(5) * 0.65f + Vec2(0, 24));  // over two cells, off the grid
        world.RunFrames(2);
        shots.Shoot("held");
        input.FingerMove(0, home);  // back home: let go there, nothing moves
        world.RunFrames();
        input.FingerUp(0, home);
        world.RunFrames(2);
        sheet->OnTapItem('B', 1);
        world.RunFrames(2);
        shots.Shoot("described");
        sheet->OnItemDescriptionCloseButtonClick();
        sheet->ClosePlayerSheet();
        world.RunFor(1s);

        EmptyInventory();
        hero->myKiPowersDictionary.clear();
        sheet->equipedKiPowerIds.fill(KiPowers::KiPowerId::None);
        hero->unlockedSkillsIds.clear();
        hero->SetSkillLevel(SkillId::Swimming, 0);
        Open();
        shootPages("empty");
    }
};

TEST_F(SheetPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(SheetPictures, Widest) {
    Take("21x9", 1680, 720);
}

}  // namespace
