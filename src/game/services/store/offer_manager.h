#pragma once

#include "engine/core.h"

namespace Ui {
class UIOfferWindow;
}  // namespace Ui

/// Opens the offer window from the HUD's offer button.
class OfferManager : public Component, public Singleton<OfferManager> {
public:
    static constexpr std::string_view ZUD_SCENE_NAME = "Level_A_ZudCastle";
    static constexpr int ZUD_SCENE_ID = 4;

    /// A limited-time offer, as designers describe one; nothing reads them.
    struct OfferInformation {
        static void Describe(Type<OfferInformation>& type);

        std::string OfferItemName;
        std::string offerID;
        bool hasEquivalentIAP = false;
        std::string offerItemDescription;
        std::string offerItemTexture;
        std::string offerTitle;
        std::string offerMessage;
        int offerTimeInDays = 0;
        std::string offerOriginalPrice;
        std::string offerNewPrice;
    };

    static void Describe(Type<OfferManager>& type);

    /// Window 35, bound to the purchase manager when there is one.
    void ShowOfferWindow();

    std::vector<OfferInformation> limitedTimeOffer;
    Ref<Ui::UIOfferWindow> uiOfferWindow;
    bool isShowingOfferWindow = false;

private:
    void OnCreate() override;
};

/// A marker without behaviour.
class OfferData : public Component {
public:
    static void Describe(Type<OfferData>& type);
};
