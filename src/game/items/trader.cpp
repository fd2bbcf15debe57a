#include "game/items/trader.h"

#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"

void Trader::Describe(Type<Trader>& type) {
    type.Field("buyTag", &Trader::buyTag);
    type.Field("sellTag", &Trader::sellTag);
    type.Field("repairTag", &Trader::repairTag);
}

void Trader::OnCreate() {
    equipment = GetComponent<EquipmentManager>();
    backpack = GetComponent<Backpack>();
    characterComponent = GetComponent<CharacterComponent>();
}
