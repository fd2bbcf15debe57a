#pragma once

/// The illustrated cutscenes.
enum class CutsceneEnum { Ozaren, Intro, Nightmare1, Nightmare0 };
