#pragma once

/// The world axis along which the rocks of a sliding puzzle move: right, up or forward.
enum class PuzzleMovementAxis { X, Y, Z };
