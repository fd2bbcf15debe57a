#pragma once

/// Names one of the hero's skills. Saves hold these names.
enum class SkillId { None, DeflectArrows, QuickDraw, Swimming, Lightfooted, NimbleLegs };
