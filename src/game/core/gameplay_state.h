#pragma once

/// What the player may do just now. A later value overrules an earlier one.
enum class GameplayState { NORMAL, PLAYER_ON_INTERACTION, CINEMATIC, PAUSE };
