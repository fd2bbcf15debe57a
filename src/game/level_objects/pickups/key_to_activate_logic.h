#pragma once

#include "engine/core.h"

class Item;

/// Items name their key by these names.
enum class KeysIdEnum { None, Lock, Bronze, Silver, Gold };

/// A lock that using a matching key or pick nearby opens, once.
class KeyToActivateLogic : public Component {
public:
    static void Describe(Type<KeyToActivateLogic>& type);

    bool IsLogicActivationTestSuccessfull(Ref<Item> item) const;
    void Activate();

    Callback<bool(Ref<Item>)> LogicActivationTest;  // asked at each attempt; without one, all succeed
    Event<> OnLogicActivated;

    KeysIdEnum keyExpectedId = KeysIdEnum::None;
    KeysIdEnum keyExpectedAlternateId = KeysIdEnum::None;
    // Their names, from its creation on.
    std::string keyExpected;
    std::string keyExpectedAlternate;

private:
    void OnCreate() override;
    void OnDestroy() override { Unregister(); }

    void Unregister();
};
