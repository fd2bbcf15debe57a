/*
 * Tells vendor kinds apart, with None as the zero value.
 */
#pragma once

namespace SmartObjects {

enum class ShopkeeperType { None, Smith, Merchant, FoodVendor, Priest, Farmer, Knave, IAP, Trader, Sage };

}  // namespace SmartObjects
