#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// What the command line asks for. An empty path or name stands for the usual one.
struct Options {
    int width = 1280;  // points
    int height = 720;
    bool fullScreen = false;
    std::string saveFolder;
    std::string contentFolder;
    std::vector<std::string> settings;  // each NAME=VALUE
    std::string scene;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    bool checkContent = false;
    bool printVersion = false;
    std::string help;  // the text to print, if it was asked for
};

/// The user asked for something that cannot be done; what() says why in one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `arguments` does not include the program's name. Throws UsageError.
Options ParseOptions(std::vector<std::string> arguments);
