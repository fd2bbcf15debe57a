/*
 * Drives a LocalStore through initialisation, purchase, refusal and confirmation, and compares
 * what its listener was told. Each callback of the listener adds a line to heard, so the tests
 * check the order of the reports as well as their content. The store reports on a later frame than
 * the call that caused it, so world.RunFrames() has to come between a call and the check of heard.
 * The field result decides what the listener answers to a purchase, and with that whether the
 * purchase ends or stays pending.
 */
#include "engine/platform/services/store.h"

#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "support/world_test.h"

class LocalStoreTest : public WorldTest {
protected:
    LocalStoreTest() {
        listener.onInitialized = [this] { heard.push_back("initialized"); };
        listener.onInitializeFailed = [this](StoreInitializationFailure reason) {
            heard.push_back(fmt::format("initialize failed {}", EnumName(reason)));
        };
        // Reads result at the moment of the call, so a test can change the answer between two
        // purchases without setting up the listener again.
        listener.processPurchase = [this](const StoreProduct& product) {
            heard.push_back(fmt::format("bought {} for {}", product.id, product.localizedPriceString));
            return result;
        };
        listener.onPurchaseFailed = [this](const StoreProduct& product, PurchaseFailure reason) {
            heard.push_back(fmt::format("{} failed {}", product.id, EnumName(reason)));
        };
    }

    // Runs frames as well, so on return the success or failure is already the last line in heard.
    void Initialize() {
        store.Initialize({{"no_ads"}, {"key_1"}, {"key_2"}}, listener);
        world.RunFrames();
    }

    // A cast to a reference throws std::bad_cast if the service is another kind of store, which
    // ends the test before it can use the wrong one.
    LocalStore& store = dynamic_cast<LocalStore&>(OnlineServices::Store());
    StoreListener listener;
    PurchaseResult result = PurchaseResult::Complete;
    std::vector<std::string> heard;
};

TEST_F(LocalStoreTest, KnowsEveryProductItIsGivenEachFreeUnlessPriced) {
    // Price and availability are set before the products are known, and must still hold once
    // initialisation has finished.
    store.SetPrice("key_1", "US$0.99", 0.99);
    store.SetAvailable("key_2", false);
    store.Initialize({{"no_ads"}, {"key_1"}, {"key_2"}}, listener);
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_EQ(store.FindProduct("no_ads"), nullptr);

    world.RunFrames();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    ASSERT_TRUE(store.FindProduct("no_ads"));
    EXPECT_EQ(store.FindProduct("no_ads")->localizedPriceString, LocalStore::FREE_PRICE);
    EXPECT_EQ(store.FindProduct("no_ads")->localizedPrice, 0);
    EXPECT_TRUE(store.FindProduct("no_ads")->availableToPurchase);
    EXPECT_EQ(store.FindProduct("key_1")->localizedPriceString, "US$0.99");
    EXPECT_FALSE(store.FindProduct("key_2")->availableToPurchase);
    EXPECT_EQ(store.FindProduct("resource_0"), nullptr);
    EXPECT_NE(store.Notice().find("nothing is charged"), std::string::npos);
}

TEST_F(LocalStoreTest, AsksBeforeEveryPurchaseAndAnswersTheAnswerOnALaterFrame) {
    Initialize();
    store.InitiatePurchase("no_ads");
    ASSERT_TRUE(store.Question());
    EXPECT_EQ(store.Question()->productId, "no_ads");
    EXPECT_NE(store.Question()->text.find("charges nothing"), std::string::npos);

    // While one is asked, another cannot start.
    store.InitiatePurchase("key_1");
    // The answer belongs to no_ads, whose question stayed open when key_1 was turned down. Until
    // frames run, heard holds just "initialized"; then the refusal comes first and the purchase
    // second.
    store.Answer(true);
    EXPECT_EQ(store.Question(), nullptr);
    EXPECT_EQ(heard.size(), 1u);
    world.RunFrames();
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "key_1 failed ExistingPurchasePending",
                                               "bought no_ads for Free"}));

    store.InitiatePurchase("key_1");
    store.Answer(false);
    world.RunFrames();
    EXPECT_EQ(heard.back(), "key_1 failed UserCancelled");
    EXPECT_TRUE(store.PendingPurchases().empty());
}

TEST_F(LocalStoreTest, FailsAsAStoreWithoutAConnectionWhenSetToFail) {
    AppSettings::Override("failingServices", "store");
    Initialize();
    EXPECT_FALSE(store.IsInitialized());
    // After a failed initialisation a purchase raises no question, but the listener still hears of
    // its failure.
    store.InitiatePurchase("no_ads");
    EXPECT_EQ(store.Question(), nullptr);
    world.RunFrames();
    EXPECT_EQ(heard, (std::vector<std::string>{"initialize failed PurchasingUnavailable",
                                               "no_ads failed PurchasingUnavailable"}));

    // Without the failure, a later initialisation works.
    store.failing = false;
    Initialize();
    store.InitiatePurchase("key_2");
    // The question about key_2 is still open here, yet this fails with ProductUnavailable and not
    // ExistingPurchasePending: whether a product can be bought is checked before whether another
    // purchase is in progress.
    store.InitiatePurchase("resource_0");
    store.SetAvailable("key_2", false);
    store.InitiatePurchase("key_2");
    world.RunFrames();
    EXPECT_EQ(heard.back(), "key_2 failed ProductUnavailable");
    EXPECT_EQ(heard.end()[-2], "resource_0 failed ProductUnavailable");
}

TEST_F(LocalStoreTest, KeepsAPendingPurchaseAndOffersItAgainUntilConfirmed) {
    Initialize();
    result = PurchaseResult::Pending;
    store.InitiatePurchase("key_1");
    store.Answer(true);
    world.RunFrames();
    ASSERT_EQ(store.PendingPurchases().size(), 1u);

    // A listener that is gone grants nothing, so the purchase stays pending.
    auto gone = std::make_unique<Object>();
    StoreListener absent;
    // The lambda would answer Complete, so a purchase that is still pending afterwards shows that
    // it was not run.
    absent.processPurchase = {gone.get(), [](const StoreProduct&) { return PurchaseResult::Complete; }};
    gone.reset();
    store.Initialize({{"key_1"}}, absent);
    world.RunFrames();
    EXPECT_EQ(store.PendingPurchases().size(), 1u);

    result = PurchaseResult::Complete;
    // Initialising again offers the pending purchase to the new listener without a new question,
    // and Complete then takes it off the list.
    store.Initialize({{"key_1"}}, listener);
    world.RunFrames();
    EXPECT_EQ(heard.back(), "bought key_1 for Free");
    EXPECT_TRUE(store.PendingPurchases().empty());

    result = PurchaseResult::Pending;
    store.InitiatePurchase("key_1");
    store.Answer(true);
    world.RunFrames();
    // Confirming takes effect at once, with no frame in between.
    store.ConfirmPendingPurchase("key_1");
    EXPECT_TRUE(store.PendingPurchases().empty());
}
