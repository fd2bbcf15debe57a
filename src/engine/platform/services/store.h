#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product as the store offers it.
struct StoreProduct {
    std::string id;               // the game's id
    std::string storeSpecificId;  // the store's own; the game's where the store has none
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString;  // as the player is to read it
    double localizedPrice = 0;         // in the player's currency
};

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
/// A purchase that the game has granted is complete. One left pending stays with the store, which offers it again
/// until the game confirms it.
enum class PurchaseResult { Complete, Pending };

/// Where the store's answers go. Each is a callback, so that the game can route an answer to whichever of its objects
/// is current when it comes.
struct StoreListener {
    Callback<void()> onInitialized;
    Callback<void(StoreInitializationFailure)> onInitializeFailed;
    Callback<PurchaseResult(const StoreProduct&)> processPurchase;
    Callback<void(const StoreProduct&, PurchaseFailure)> onPurchaseFailed;
};

/// The question that a store puts to the player before it takes a purchase. A phone's store asks in its own sheet;
/// a store that leaves the asking to the game shows it here, and the game's window answers.
struct PurchaseQuestion {
    std::string productId;
    std::string text;  // to be shown as it stands
};

/// The store that sells the game's products for real money. Every answer comes through the listener, on a later frame.
class StoreService : public Object {
public:
    /// What this store is, in a line that a window can show.
    virtual std::string Notice() const = 0;

    /// Registers the products. Answers `onInitialized` or `onInitializeFailed`; a later call replaces the listener and
    /// the products and asks again. After `onInitialized` come the purchases that were left pending.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// Null before initialisation and for an id that the store does not know.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

    /// Answers `processPurchase` once the player has agreed and paid, else `onPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// The purchases that the game left pending, oldest first.
    virtual std::vector<StoreProduct> PendingPurchases() const = 0;
    /// Ends a pending purchase as granted.
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;

    /// Whether this store restores earlier purchases, as Apple's do.
    virtual bool CanRestore() const = 0;
    /// Restored purchases arrive through `processPurchase`; `done` hears whether the restore itself worked.
    virtual void RestoreTransactions(Callback<void(bool)> done) = 0;

    /// The question waiting for the player's answer, if this store leaves it to the game; else null.
    virtual const PurchaseQuestion* Question() const = 0;
    /// Yes takes the purchase, no fails it as cancelled. Nothing happens while no question waits.
    virtual void Answer(bool buy) = 0;
};

/// A store that charges nothing. It knows every product it is given, each free unless a price is set for it, asks the
/// game to confirm every purchase, and fails as a store without a connection does when it is set to fail.
class LocalStore : public StoreService, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "A local store: nothing is charged, and every purchase is free.";
    static constexpr std::string_view FREE_PRICE = "Free";

    LocalStore() : LocalForm("store") {}

    std::string Notice() const override { return std::string(NOTICE); }
    void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    bool IsInitialized() const override { return isInitialized; }
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    std::vector<StoreProduct> PendingPurchases() const override { return pending; }
    void ConfirmPendingPurchase(std::string_view productId) override;
    bool CanRestore() const override { return false; }
    void RestoreTransactions(Callback<void(bool)> done) override;
    const PurchaseQuestion* Question() const override { return question ? &*question : nullptr; }
    void Answer(bool buy) override;

    /// What the store shows for a product, in place of "Free" and 0, as a real store's price would read.
    void SetPrice(std::string_view id, std::string priceText, double price);
    /// A product that the store withholds is known but not available.
    void SetAvailable(std::string_view id, bool available);

private:
    StoreProduct MakeProduct(const ProductDefinition& definition) const;
    void Deliver(std::string productId);

    struct Price {
        std::string text;
        double amount = 0;
    };

    StoreListener listener;
    OrderedMap<std::string, StoreProduct> products;
    OrderedMap<std::string, Price> prices;
    OrderedMap<std::string, bool> availability;
    std::vector<StoreProduct> pending;
    std::optional<PurchaseQuestion> question;
    bool isInitialized = false;
};
