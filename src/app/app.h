#pragma once

#include <ostream>
#include <string>
#include <vector>

class Engine;
struct Options;

/// Makes the game's classes and their order known to an engine.
void InstallGame(Engine& engine);
/// Starts the game on an engine that has it installed; the first scene is in place on return. Throws UsageError for an
/// option that cannot be met, and other exceptions when the content or the machine is at fault.
void Launch(Engine& engine, const Options& options);

/// The whole program. `arguments` does not include its name. Gives the exit status: 1 for a fault, 2 for a bad option.
int RunProgram(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);
