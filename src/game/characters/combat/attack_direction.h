#pragma once

/// The way a blade travels. `Total` is a count, not a direction.
enum class AttackDirection { Down, Up, Left, Right, DownLeft, DownRight, UpLeft, UpRight, Total };
