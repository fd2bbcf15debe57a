/*
 * Carries out sales and repairs between two traders. Both run the same course: the checks that can
 * refuse come first, then the item changes hands or is mended, then coins pass from payer to
 * payee, and the player is told last. A sale ends by raising an event for its listeners. The price
 * functions change nothing, so a price can be shown before it is charged.
 */
#include "game/items/trade_service.h"

#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/trader.h"
#include "game/ui/framework/notify_manager.h"

namespace TradeService {

namespace {

bool IsPlayer(const Trader& trader) {
    return trader.characterComponent && trader.characterComponent->isPlayer;
}

/// The character's own name, or its object's when it has none.
std::string NameOf(const Trader& trader) {
    if (trader.characterComponent && !trader.characterComponent->GetName().empty()) {
        return trader.characterComponent->GetName();
    }
    return trader.GetName();
}

// Without a notify manager the text is dropped and the trade goes on.
void Notify(std::string_view text) {
    if (const Ref<NotifyManager> notify = NotifyManager::instance) notify->ShowCenterNotification(text);
}

void NotEnoughCoins(const Trader& payer) {
    Notify(IsPlayer(payer) ? std::string("You don't have enough coins") : NameOf(payer) + " don't have enough coins");
}

// Call it only after CanAfford has passed for the payer: that check is false without a character
// component, so the payer's is known to be set here.
void Pay(Trader& payer, Trader& payee, int price) {
    payer.characterComponent->SubtractMon(price);
    payee.characterComponent->AddMon(price);
}

}  // namespace

int CalculateTransactionPrice(const Item& item, int quantity, const Trader& seller, const Trader& buyer) {
    return CalculateTransactionPrice(item, quantity, seller.sellTag, buyer.buyTag);
}

int CalculateTransactionPrice(const Item& item, int quantity, float sellTag, float buyTag) {
    const AttritionData* attrition = item.attritionData.Get();
    // An item without attrition counts as whole.
    const float fraction = attrition ? attrition->GetCurrentDurability() / attrition->durability : 1.0f;
    const float price = static_cast<float>(item.itemData->price) * sellTag * buyTag;
    // The floor applies to one unit, before the quantity. With a price of 25, both tags 1 and
    // durability 5 of 10, a unit costs 12, so three cost 36, where flooring the total would give
    // 37.
    return quantity * FloorToInt(fraction * price);
}

int CalculateRepairPrice(const Item& item, const Trader& owner, const Trader& repairer) {
    const AttritionData* attrition = item.attritionData.Get();
    if (!attrition) return 0;
    const float worn = 1.0f - attrition->GetCurrentDurability() / attrition->durability;
    const float price = owner.repairTag * static_cast<float>(item.itemData->price) * repairer.repairTag;
    // With a price of 50, tags of 1 and 1.5 and durability 30 of 40, a quarter of 75 is 18.75,
    // which is charged as 18.
    return static_cast<int>(worn * price);
}

void DoTransaction(Ref<Item> item, int quantity, Ref<Trader> seller, Ref<Trader> buyer) {
    const ItemData& data = *item->itemData;
    // The three refusals stand ahead of the first change, so there is never anything to roll back.
    if (!data.negotiable) {
        Log::Info("[TradeService] (FAILED) Item is not negotiable.");
        Notify("Item is not negotiable.");
        return;
    }
    if (!buyer->backpack->CanPack(data.id, data.stackable, quantity)) {
        Log::Info("[TradeService] (FAILED) Item cannot be packed by the buyer.");
        Notify(IsPlayer(*buyer) ? "You can't carry it, your inventory is full!"
                                : "The shopkeeper can't carry it, their inventory is full!");
        return;
    }
    const int price = CalculateTransactionPrice(*item, quantity, *seller, *buyer);
    if (!buyer->CanAfford(price)) {
        Log::Info("[TradeService] (FAILED) Buyer cannot afford the price.");
        NotEnoughCoins(*buyer);
        return;
    }

    Ref<Item> traded = item;
    // A split gives the buyer a new item and leaves the original in its place. Otherwise the whole
    // item leaves the seller's backpack, or his equipment when it was not in the backpack.
    if (ItemsManager::CanApplyMitosis(item, quantity)) {
        traded = ItemsManager::ApplyMitosis(item, quantity);
    } else if (item->IsInsideBackpack()) {
        seller->backpack->Unpack(item);
    } else if (seller->equipment) {
        seller->equipment->Unequip(item);
    }
    traded->DetachFromOwner();
    buyer->backpack->Pack(traded);
    Pay(*buyer, *seller, price);

    if (IsPlayer(*buyer)) Notify("Purchase confirmed");
    if (IsPlayer(*seller)) Notify("Merchandise sold");
    // Raised last, so listeners find the item packed and the coins moved. After a split, the item
    // they get is not the one passed in.
    Service<Events>().OnTransactionHappened(traded, quantity, seller, buyer, price);
}

void DoRepair(Ref<Item> item, Ref<Trader> owner, Ref<Trader> repairer) {
    const Ref<AttritionData> attrition = item->attritionData;
    if (!attrition) {
        Log::Info("[TradeService] (FAILED) Item doesn't have attrition.");
        return;
    }
    // Priced before the durability is restored; afterwards nothing would be worn and the price
    // would be 0.
    const int price = CalculateRepairPrice(*item, *owner, *repairer);
    if (!owner->CanAfford(price)) {
        Log::Info("[TradeService] (FAILED) Owner cannot afford the price.");
        NotEnoughCoins(*owner);
        return;
    }
    attrition->SetCurrentDurability(attrition->durability);
    Pay(*owner, *repairer, price);
    if (IsPlayer(*owner)) Notify("Item repaired");
}

}  // namespace TradeService
