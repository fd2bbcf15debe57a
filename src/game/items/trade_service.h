#pragma once

class Item;
class Trader;

/// The rules of trade between two traders. The sheet and the forfeit pop-up price an item with the same formula.
///
/// TODO(hub): the transaction itself, the repair price and the repair, the desk's order, and the event that tells of
/// a transaction.
namespace TradeService {

/// With the seller's sell multiplier and the buyer's buy multiplier.
int CalculateTransactionPrice(const Item& item, int quantity, const Trader& seller, const Trader& buyer);
/// Per unit, the worn fraction of the price, floored; then times the quantity.
int CalculateTransactionPrice(const Item& item, int quantity, float sellTag, float buyTag);

}  // namespace TradeService
