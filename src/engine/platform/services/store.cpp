/*
 * Runs a purchase from question to delivery without a real store. InitiatePurchase opens a
 * question at once, Answer closes it and queues the outcome, and Deliver hands the product to the
 * listener's processPurchase. What the game leaves pending stays in `pending` until
 * ConfirmPendingPurchase, and is offered again after the next successful Initialize. Prices and
 * availability live in maps of their own, so they outlast the products that Initialize clears.
 */
#include "engine/platform/services/store.h"

#include "engine/core.h"

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, StoreListener newListener) {
    // `pending` is not cleared with the rest, because its purchases are still owed to the game.
    listener = std::move(newListener);
    isInitialized = false;
    products.clear();
    question.reset();
    Later(*this, [this, definitions = std::move(definitions)] {
        if (IsFailing()) return listener.onInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
        for (const ProductDefinition& definition : definitions) products[definition.id] = MakeProduct(definition);
        isInitialized = true;
        listener.onInitialized();
        // As a device's store does at start, it offers again what was left pending.
        for (const StoreProduct& product : std::exchange(pending, {})) {
            // The loop walks the list that exchange took out, so Deliver can append to the emptied
            // `pending`. A product missing from the new definitions is kept for a later
            // Initialize.
            if (FindProduct(product.id)) {
                Deliver(product.id);
            } else {
                pending.push_back(product);
            }
        }
    });
}

const StoreProduct* LocalStore::FindProduct(std::string_view id) const {
    return products.Find(id);
}

void LocalStore::InitiatePurchase(std::string_view productId) {
    const StoreProduct* product = FindProduct(productId);
    const StoreProduct unknown{.id = std::string(productId), .storeSpecificId = std::string(productId)};
    const auto fail = [this, failed = product ? *product : unknown](PurchaseFailure reason) {
        Later(*this, [this, failed, reason] { listener.onPurchaseFailed(failed, reason); });
    };
    // Checked first, because `products` is empty before initialisation and the reason would
    // otherwise read ProductUnavailable.
    if (!isInitialized || IsFailing()) return fail(PurchaseFailure::PurchasingUnavailable);
    if (!product || !product->availableToPurchase) return fail(PurchaseFailure::ProductUnavailable);
    // One question at a time; purchases in `pending` do not block a new one.
    if (question) return fail(PurchaseFailure::ExistingPurchasePending);
    question = PurchaseQuestion{
        product->id, fmt::format("This store is local and charges nothing. Take \"{}\" for free?", product->id)};
}

void LocalStore::Answer(bool buy) {
    if (!question) return;
    const std::string productId = question->productId;
    // Cleared before the reply runs, so a second Answer does nothing and another purchase can be
    // started meanwhile. The id is copied first because it lives in the question.
    question.reset();
    Later(*this, [this, productId, buy] {
        const StoreProduct* product = FindProduct(productId);
        // An Initialize between the answer and this reply may have removed the product.
        if (!product) return;
        if (!buy) return listener.onPurchaseFailed(*product, PurchaseFailure::UserCancelled);
        Deliver(productId);
    });
}

// The id must be in `products`, as the lookup is dereferenced unchecked; both callers look first.
// The product is copied so that it survives whatever the listener does to the map.
void LocalStore::Deliver(std::string productId) {
    const StoreProduct product = *FindProduct(productId);
    // With nobody to hear it, a purchase stays pending, as a store keeps one that the game has not granted.
    const PurchaseResult result =
        listener.processPurchase ? listener.processPurchase(product) : PurchaseResult::Pending;
    // Added after processPurchase returns, so the game confirms this purchase later, not from
    // inside that callback.
    if (result == PurchaseResult::Pending) pending.push_back(product);
}

void LocalStore::ConfirmPendingPurchase(std::string_view productId) {
    // Removes the oldest match alone: a product pending twice needs two confirmations.
    const auto found = std::ranges::find(pending, productId, &StoreProduct::id);
    if (found != pending.end()) pending.erase(found);
}

void LocalStore::RestoreTransactions(Callback<void(bool)> done) {
    Later(*this, [done = std::move(done)] { done(false); });
}

void LocalStore::SetPrice(std::string_view id, std::string priceText, double price) {
    prices[std::string(id)] = {std::move(priceText), price};
    // Rebuilding through MakeProduct keeps an availability set earlier. For an id not registered
    // yet, the price waits in `prices` until Initialize.
    if (StoreProduct* product = products.Find(id)) *product = MakeProduct({product->id, product->type});
}

void LocalStore::SetAvailable(std::string_view id, bool available) {
    availability[std::string(id)] = available;
    if (StoreProduct* product = products.Find(id)) product->availableToPurchase = available;
}

// Without an entry in the maps a product is available, "Free" and costs 0. After SetPrice("gems",
// "2.50", 2.5), it is built with that text and amount instead.
StoreProduct LocalStore::MakeProduct(const ProductDefinition& definition) const {
    const Price* price = prices.Find(definition.id);
    const bool* available = availability.Find(definition.id);
    return {
        .id = definition.id,
        .storeSpecificId = definition.id,
        .type = definition.type,
        .availableToPurchase = available ? *available : true,
        .localizedPriceString = price ? price->text : std::string(FREE_PRICE),
        .localizedPrice = price ? price->amount : 0,
    };
}
