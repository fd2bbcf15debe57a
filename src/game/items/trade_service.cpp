#include "game/items/trade_service.h"

#include "game/items/item.h"
#include "game/items/trader.h"

namespace TradeService {

int CalculateTransactionPrice(const Item& item, int quantity, const Trader& seller, const Trader& buyer) {
    return CalculateTransactionPrice(item, quantity, seller.sellTag, buyer.buyTag);
}

int CalculateTransactionPrice(const Item& item, int quantity, float sellTag, float buyTag) {
    const AttritionData* attrition = item.attritionData.Get();
    const float fraction = attrition ? attrition->GetCurrentDurability() / attrition->durability : 1.0f;
    const float price = static_cast<float>(item.itemData->price) * sellTag * buyTag;
    return quantity * FloorToInt(fraction * price);
}

}  // namespace TradeService
