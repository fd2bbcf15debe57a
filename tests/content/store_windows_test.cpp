// The store's windows as a player meets them in the castle: Chiyo's store tab, a product's detail, the store's
// question, and the offer window from the HUD, each laid out without fault at the narrowest and the widest screens.

#include <gmock/gmock.h>

#include "engine/platform/services/online_services.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"
#include "game/scripting/events/events_manager.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/windows/shop/ui_offer_window.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "support/window_looks.h"
#include "support/world_test.h"

namespace {

class StoreWindows : public WindowLooks {
protected:
    StoreWindows() : WindowLooks("Store") {}

    void SetUp() override {
        world.LoadScene("Level_A_ZudCastle");
        if (ObjectAt("Welcome").IsActive()) {
            ObjectAt("Welcome").SetActive(false);
            world.RunFrames(2);
            EventsSystem::EventsManager::instance->ActivateEvent(EventsSystem::EventIdEnum::Zud_Castle_FirstTime);
        }
        world.RunFor(1s);
    }

    /// Chiyo's store, from the HUD's button for her.
    Ui::UIShopWindow& VisitChiyo() {
        Scenes::Find<VendorsFastTravelComponent>()->OnIAPVendorButtonClick();
        EXPECT_TRUE(world.RunUntil([] { return Iap::KavrelIapManager::instance->isStoreWindowOpen; }, 10s));
        world.RunFor(0.5s);
        return *Iap::KavrelIapManager::instance->UIShopWindow();
    }

    /// The tiles' ribbons and tags, each of which lies wholly within the list where its tile does, and off the
    /// tile's price. The list clips what stands out of it, which the layout check takes for a choice.
    static void LookAtTheRibbons(const Ui::UIShopWindow& shop) {
        const Rect view = shop.inAppScrollViewPanel->GetComponent<Widget>()->ScreenRect();
        const auto within = [](const Rect& inner, const Rect& outer) { return inner.Intersection(outer) == inner; };
        int looked = 0;
        for (const Ref<Ui::UIShopInAppItem>& tile : shop.inAppItemSlots) {
            const Rect whole = tile->GetComponent<Widget>()->ScreenRect();
            if (!tile->GetObject().IsActive() || !within(whole, view)) continue;
            const Rect price = tile->GetObject().FindChild("Price")->GetComponent<Widget>()->ScreenRect();
            for (const std::string_view mark : {"BestDeal", "TopSeller", "Percent"}) {
                const SceneObject& object = *tile->GetObject().FindChild(mark);
                if (!object.IsActive()) continue;
                ++looked;
                const Rect rect = object.GetComponent<Widget>()->ScreenRect();
                EXPECT_TRUE(within(rect, view)) << tile->slot << " " << mark;
                EXPECT_TRUE(rect.Intersection(price).IsEmpty()) << tile->slot << " " << mark;
            }
        }
        EXPECT_GE(looked, 3);  // the best deal on the first row, and two tags on the second
    }
};

TEST_P(StoreWindows, AreLaidOutWithoutFault) {
    Ui::UIShopWindow& shop = VisitChiyo();
    Look("store-tab");
    LookAtTheRibbons(shop);
    shop.OnInAppItemTaped("starterbundle_1");
    Look("store-starter-pack");
    shop.OnInAppCatalogItemClick(4);
    Look("store-starter-pack-charms");
    shop.OnInAppItemTaped("resource_6");
    Look("store-coffer");
    shop.OnActionButtonClick();
    ASSERT_TRUE(shop.storeQuestion->IsAsking());
    Look("store-question");
    shop.storeQuestion->OnNoButtonClick();
    world.RunFrames(2);
    Iap::KavrelIapManager::instance->CloseStoreWindow();
    world.RunFor(1s);

    ComponentAt<Ui::UIHudWindow>("Managers/UI/Hud").OnOfferPopupButtonClick();
    world.RunFor(0.5s);
    auto& offer = ComponentAt<Ui::UIOfferWindow>("Managers/UI/Offer");
    Look("offer");
    offer.OnOfferItemTapped("starterbundle_1");
    Look("offer-starter-pack");
    offer.OnAcceptOfferButtonClicked();
    ASSERT_TRUE(offer.storeQuestion->IsAsking());
    Look("offer-question");
    offer.storeQuestion->OnNoButtonClick();
    offer.OnOfferItemTapped("itembundle_1");
    Look("offer-charms");
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoreWindows, EACH_SCREEN_SHAPE, ShapeName);

}  // namespace
