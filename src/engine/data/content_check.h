#pragma once

#include <string>
#include <vector>

/// Loads every file of the current world's content and follows every reference, without running any hook.
/// Gives each fault as `file:line: what`.
std::vector<std::string> CheckContent();
