#pragma once

/// The edge of the screen a toast comes in from.
enum class SimpleNotificationStartPosition { Left, Right };
