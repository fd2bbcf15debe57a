#pragma once

#include "engine/core.h"
#include "game/items/item_data.h"

class Item;
class Trader;

/// The rules of trade between two traders: the price, the transaction with its checks and notices, and repairs. The
/// sheet and the forfeit pop-up price an item with the same formula. Every refusal leaves both sides as they were.
namespace TradeService {

/// What hears of a transaction: the item traded, the quantity, the seller, the buyer and the price.
using OnTransactionHappenedDelegate = Callback<void(Ref<Item>, int, Ref<Trader>, Ref<Trader>, int)>;

/// Told of every transaction, for the analytics. It lasts for the whole run: `Service<TradeService::Events>()`.
struct Events {
    /// The item traded, the quantity, the seller, the buyer and the price.
    Event<Ref<Item>, int, Ref<Trader>, Ref<Trader>, int> OnTransactionHappened;
};

/// With the seller's sell multiplier and the buyer's buy multiplier.
int CalculateTransactionPrice(const Item& item, int quantity, const Trader& seller, const Trader& buyer);
/// Per unit, the worn fraction of the price, floored; then times the quantity. Single precision at each step.
int CalculateTransactionPrice(const Item& item, int quantity, float sellTag, float buyTag);
/// The worn fraction of the price with both repair multipliers, the fraction dropped. A whole item costs 0.
int CalculateRepairPrice(const Item& item, const Trader& owner, const Trader& repairer);

/// Of a quantity from 1 to the stack's: a stack that can be split leaves the rest with the seller.
void DoTransaction(Ref<Item> item, int quantity, Ref<Trader> seller, Ref<Trader> buyer);
/// Back to full durability, which also mends a broken item.
void DoRepair(Ref<Item> item, Ref<Trader> owner, Ref<Trader> repairer);

}  // namespace TradeService
