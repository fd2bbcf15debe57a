/*
 * Turns the command line into an Options value. The CLI11 parser writes plain texts and flags
 * straight into the result, and passes sizes, seeds and frame counts to the Read functions, which
 * check them. Bad input ends in a UsageError, whichever of the two finds it.
 */
#include "app/options.h"

#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/text.h"

namespace {

constexpr int MAX_SIDE = 8192;         // pixels
constexpr int SCREENSHOT_FRAMES = 60;  // long enough for a scene to fade in

[[noreturn]] void Refuse(std::string_view option, std::string_view expected, std::string_view given) {
    throw UsageError(fmt::format("{} takes {}, not \"{}\"", option, expected, given));
}

void ReadSize(Options& options, const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. The number of parts needs its
    // own test, because "1280" alone gives one part that is both front and back.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
        Refuse("--size", fmt::format("WIDTHxHEIGHT, each from 1 to {}", MAX_SIDE), text);
    }
    options.width = width;
    options.height = height;
}

void ReadSeed(Options& options, const std::string& text) {
    // Unreadable text becomes -1 and is refused along with the negative numbers.
    const std::int64_t seed = ParseInt64(text).value_or(-1);
    if (seed < 0) Refuse("--seed", "a whole number from 0 up", text);
    options.seed = static_cast<std::uint64_t>(seed);
}

void ReadFrames(Options& options, const std::string& text) {
    // Unreadable text becomes 0, which is refused just as a given 0 is.
    options.frames = ParseInt(text).value_or(0);
    if (options.frames < 1) Refuse("--frames", "a whole number from 1 up", text);
}

}  // namespace

Options ParseOptions(std::vector<std::string> arguments) {
    Options options;
    CLI::App app("Kavrelon, a samurai action game.", "kavrelon");
    // The callback runs later, during the parse. It therefore copies `read`, which is gone by
    // then, and refers to `options`, which lives until ParseOptions returns.
    const auto add = [&](const char* name, const char* value, void (*read)(Options&, const std::string&),
                         const char* help) {
        app.add_option_function<std::string>(
               name, [&options, read](const auto& text) { read(options, text); }, help)
            ->type_name(value);
    };
    const auto addText = [&](const char* name, const char* value, std::string& target, const char* help) {
        app.add_option(name, target, help)->type_name(value);
    };

    // Must precede the options, which take over these defaults when they are added. With `--seed 1
    // --seed 2` the seed is 2.
    app.option_defaults()->take_last();
    add("--size", "WxH", ReadSize, "The size of the window (1280x720)");
    app.add_flag("--fullscreen", options.fullScreen, "Start in full screen; F11 switches");
    addText("--save-dir", "DIR", options.saveFolder, "Keep saves here, not in $XDG_DATA_HOME/kavrelon");
    addText("--content", "DIR", options.contentFolder, "Load the content from here");
    // Unlike the others, this option keeps all its values, in place of the last. Each `--set`
    // takes exactly one, so it does not swallow the words after it.
    app.add_option("--set", options.settings, "Override a value of settings.xml; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->take_all();
    addText("--scene", "NAME", options.scene, "Start in this scene");
    add("--seed", "N", ReadSeed, "Seed the random numbers, to repeat a run");
    app.add_flag("--headless", options.headless, "No window, sound or network; frames of 1/60 s at full speed");
    add("--frames", "N", ReadFrames, "Quit after N frames, with status 1 if an error was logged");
    addText("--screenshot", "FILE.png", options.screenshot, "Save the last frame (the 60th, without --frames)");
    app.add_flag("--check-content", options.checkContent, "Report every fault in the content and quit");
    app.add_flag("--version", options.printVersion, "Print the version and quit");

    // CLI11 reports a call for help by an exception that is itself a kind of ParseError, so its
    // handler has to come first, or help would be refused as a bad option.
    try {
        std::ranges::reverse(arguments);  // as the parser wants them
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        options.help = app.help();
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // The picture is of the last frame, so there has to be one: alone, the option ends the run
    // after 60 frames, while `--frames 10` makes it the 10th.
    if (!options.screenshot.empty() && !options.frames) options.frames = SCREENSHOT_FRAMES;
    return options;
}
