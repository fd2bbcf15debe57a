#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "loot_fixture.h"

namespace {

/// With KAVRELON_LOOT_SHOTS naming a folder, they leave pictures there of the three chests in a garden, with items on
/// the ground and their icons over them, a locked chest's notice, a chest throwing out its loot and the loot landed.
class LootPictures : public LootTest {
protected:
    void Take(std::string_view name, int width, int height) {
        const char* folder = std::getenv("KAVRELON_LOOT_SHOTS");
        if (!folder) GTEST_SKIP() << "KAVRELON_LOOT_SHOTS names no folder";
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
        LoadLevel(R"(
            <Object template="places/garden"/>
            <Object template="ui/hud/controls"/>
            <Object name="Plain" template="props/loot_chest" position="3 0 4.2" mon="8"/>
            <Object name="Locked" template="props/loot_chest_locked" position="0.6 0 3.4" rotation="0 25 0"/>
            <Object name="Warded" template="props/loot_chest_warded" position="6.2 0 5.4" rotation="0 -35 0"/>)");
        ObjectAt("Eye").GetTransform().SetPose({3, 3.2, -3.2}, Euler(28, 0, 0));
        hero->GetTransform().SetPose({3, 0, 1.6}, Euler(0, 0, 0));
        const auto drop = [](std::string_view id, Vec3 at, bool broken) {
            const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
            if (broken) item->attritionData->isBroken = true;
            ItemsManager::instance->SpawnDumbCollectableObject(item)->GetTransform().SetPosition(at);
        };
        drop("W_Katana", {1.2f, 0, 1}, true);
        drop("C_Onigiri", {4.6f, 0, 0.8f}, false);
        drop("K_BronzeKey", {3.8f, 0, -0.4f}, false);
        world.RunFor(0.5s);
        Use("Locked");
        world.RunFor(0.4s);
        world.RequestScreenshot(fmt::format("{}/Loot-{}.png", folder, name));
        world.RunFrames();

        // The plain chest opens, seen from its side: its loot flies out, and then lies where it fell.
        ObjectAt("Warded").SetActive(false);  // it would stand right before this eye
        const Vec3 eye{6.4f, 2.6f, 1.2f};
        ObjectAt("Eye").GetTransform().SetPose(eye, LookRotation(Vec3(2.8f, 0.3f, 3.4f) - eye));
        hero->GetTransform().SetPose({3, 0, 3.15f}, Euler(0, 0, 0));
        ComponentAt<SmartObjects::LootHolder>("Plain").items = {"W_Yari", "C_Green_Tea", "T_Ink_Painting"};
        Use("Plain");
        world.RunFor(2.3s);
        world.RequestScreenshot(fmt::format("{}/Loot-{}-opening.png", folder, name));
        world.RunFrames();
        world.RunFor(2s);
        hero->GetTransform().SetPose({1.4f, 0, 2.2f}, Euler(0, 60, 0));
        world.RunFor(0.3s);
        world.RequestScreenshot(fmt::format("{}/Loot-{}-landed.png", folder, name));
        world.RunFrames();
    }
};

TEST_F(LootPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(LootPictures, Widest) {
    Take("21x9", 1680, 720);
}

}  // namespace
