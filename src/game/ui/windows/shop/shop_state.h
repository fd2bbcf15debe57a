#pragma once

namespace Ui {

/// The tabs of the shop window.
enum class ShopState { Buy, InApp, Upgrade, Sell, Repair };

}  // namespace Ui
