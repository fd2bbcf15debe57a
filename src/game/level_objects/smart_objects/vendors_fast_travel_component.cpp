/*
 * Binds the HUD's vendor buttons to teleports and hands the chosen vendor's smart object to the
 * hero's interactor. OnStart connects the handlers, shows the buttons that have a vendor behind
 * them and looks up the interactor. A click then runs TravelTo, which places and turns the hero
 * and leaves the request pending, so that the interactor plays it in its own frame step. The world
 * map button takes another path: it saves and changes the scene.
 */
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"

#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/hud/hud_manager.h"

using SmartObjects::Shopkeeper;
using SmartObjects::SmartObject;

void VendorsFastTravelComponent::Describe(Type<VendorsFastTravelComponent>& type) {
    type.Field("smith", &VendorsFastTravelComponent::smith);
    type.Field("merchant", &VendorsFastTravelComponent::merchant);
    type.Field("cook", &VendorsFastTravelComponent::cook);
    type.Field("priest", &VendorsFastTravelComponent::priest);
    type.Field("knave", &VendorsFastTravelComponent::knave);
    type.Field("IAP", &VendorsFastTravelComponent::IAP);
    type.Operation("OnSmithButtonClick", &VendorsFastTravelComponent::OnSmithButtonClick);
    type.Operation("OnMerchantButtonClick", &VendorsFastTravelComponent::OnMerchantButtonClick);
    type.Operation("OnCookButtonClick", &VendorsFastTravelComponent::OnCookButtonClick);
    type.Operation("OnPriestButtonClick", &VendorsFastTravelComponent::OnPriestButtonClick);
    type.Operation("OnKnaveButtonClick", &VendorsFastTravelComponent::OnKnaveButtonClick);
    type.Operation("OnIAPVendorButtonClick", &VendorsFastTravelComponent::OnIAPVendorButtonClick);
    type.Operation("OnWorldMapButtonClick", &VendorsFastTravelComponent::OnWorldMapButtonClick);
}

void VendorsFastTravelComponent::OnStart() {
    // A missing HUD skips only the buttons; the interactor below is still looked up.
    if (const Ref<HudManager> hud = HudManager::instance) {
        hud->OnSmithButtonClick = {this, &VendorsFastTravelComponent::OnSmithButtonClick};
        hud->OnMerchantButtonClick = {this, &VendorsFastTravelComponent::OnMerchantButtonClick};
        hud->OnCookButtonClick = {this, &VendorsFastTravelComponent::OnCookButtonClick};
        hud->OnPriestButtonClick = {this, &VendorsFastTravelComponent::OnPriestButtonClick};
        hud->OnKnaveButtonClick = {this, &VendorsFastTravelComponent::OnKnaveButtonClick};
        hud->OnWorldMapButtonClick = {this, &VendorsFastTravelComponent::OnWorldMapButtonClick};
        hud->OnIAPVendorButtonClick = {this, &VendorsFastTravelComponent::OnIAPVendorButtonClick};
        hud->SetVendorsButtonsActive(true);
        // Each button follows its own reference: with only the smith and the cook set, those two
        // vendor buttons are on and the other four are off. The world map button needs no vendor
        // and is switched on regardless.
        hud->SetSmithButtonActive(static_cast<bool>(smith));
        hud->SetMerchantButtonActive(static_cast<bool>(merchant));
        hud->SetCookButtonActive(static_cast<bool>(cook));
        hud->SetPriestButtonActive(static_cast<bool>(priest));
        hud->SetKnaveButtonActive(static_cast<bool>(knave));
        hud->SetIAPVendorButtonActive(static_cast<bool>(IAP));
        hud->SetWorldMapButtonActive(true);
    }
    if (const Ref<PlayerController> player = PlayerController::instance) {
        // This is the one place where the interactor is looked up. If the player does not exist
        // yet, the reference stays empty, and TravelTo still moves him but asks for no
        // interaction.
        smartObjectsInteractor = player->GetComponent<SmartObjects::SmartObjectsInteractor>();
    }
}

void VendorsFastTravelComponent::TravelTo(const Ref<Shopkeeper>& vendor) const {
    if (!vendor) return;
    const Ref<SmartObject> smartObject = vendor->GetSmartObject();
    const Ref<PlayerController> player = PlayerController::instance;
    // Everything the trip needs is checked before the hero is touched, so a vendor without a smart
    // object leaves him where he stands.
    if (!smartObject || !player) return;
    const Transform& approach = *smartObject->GetApproachTransform();
    // A hero with a navigation agent is moved through it, so that the agent and the body agree on
    // where he is. Without one the transform is written directly.
    if (player->navMeshAgent) {
        player->navMeshAgent->Warp(approach.Position());
    } else {
        player->GetTransform().SetPosition(approach.Position());
    }
    // Both branches above set only the position, so the facing is applied here for either of them.
    player->GetTransform().SetRotation(approach.Rotation());
    // The request comes last because the interactor tests the approach rule from where the hero
    // stands, and by now he is at the approach point.
    if (smartObjectsInteractor) smartObjectsInteractor->SetSmartObjectToInteract(smartObject);
}

void VendorsFastTravelComponent::OnWorldMapButtonClick() {
    // The save runs before the scene is changed. Without a persistence manager the map is loaded
    // all the same, with nothing saved.
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) persistence->SaveStateData();
    WorldMapManager::LoadWorldMapScene();
}
