/*
 * Takes the program from its arguments to its exit status. RunProgram parses the options and turns
 * exceptions into a message and a status. Run answers the short requests itself, such as help or
 * the content check, and otherwise hands over to Play, which launches the game and steps frames
 * until it wants to quit or reaches its frame limit. InstallGame has to come before Launch, which
 * enters the first scene.
 */
#include "app/app.h"

#include <random>

#include "app/content_folder.h"
#include "app/options.h"
#include "engine/core.h"
#include "engine/data/content_check.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/platform/udp_socket.h"
#include "engine/scene/hook_order.h"
#include "engine/scene/scene_director.h"
#include "game/game_types.h"
#include "game/hook_order.h"

namespace {

constexpr int FAULT = 1;
constexpr int BAD_USAGE = 2;

// A bad assignment becomes a UsageError, so that the program ends with status 2 rather than 1.
void OverrideSettings(const Options& options) {
    try {
        for (const std::string& assignment : options.settings) AppSettings::Override(assignment);
    } catch (const std::invalid_argument& error) {
        throw UsageError(fmt::format("--set: {}", error.what()));
    }
}

/// The desktop has a local form of every online service, which each service makes at its first use. Where a player
/// watches, pages open in the browser and the network is reached; a headless run reaches only the time servers that
/// its command line names.
void ConnectServices(const Options& options) {
    const bool namesTimeServers = std::ranges::any_of(
        options.settings, [](const std::string& assignment) { return assignment.starts_with("timeServers="); });
    // Only the name before the equals sign is looked at, so a headless run with any `timeServers=`
    // assignment has the network on.
    Network::SetOn(!options.headless || namesTimeServers);
    if (!options.headless) OnlineServices::Install(std::make_unique<BrowserPages>());
}

void EnterFirstScene(const std::string& name) {
    if (name.empty()) {
        Scenes::Load(0);
    } else {
        Scenes::Load(name);
    }
    Service<SceneDirector>().Advance();
    // No current name after the change means that the load failed. Throwing ends the run with
    // status 1 instead of stepping frames without a scene.
    if (Scenes::CurrentName().empty()) throw std::runtime_error("the first scene could not be loaded");
}

int ReportContentFaults(std::ostream& out) {
    const std::vector<std::string> faults = CheckContent();
    for (const std::string& fault : faults) out << fault << '\n';
    if (faults.empty()) out << "The content has no faults.\n";
    return faults.empty() ? 0 : FAULT;
}

int Play(Engine& engine, const Options& options) {
    // Errors logged before this point, while the engine was being made, do not count towards the
    // exit status.
    const int earlierErrors = Log::ErrorCount();
    Launch(engine, options);

    // Without a frame limit this stays false, and only a wish to quit ends the loop.
    const auto isOver = [&] { return options.frames && Time::FrameCount() >= *options.frames; };
    while (!Application::WantsToQuit() && !isOver()) {
        // Asked for just before the last frame runs: with a limit of 60, when the count stands at
        // 59. An unset limit equals no number.
        if (Time::FrameCount() + 1 == options.frames) engine.RequestScreenshot(options.screenshot);
        engine.RunNextFrame();
    }
    engine.NotifyQuit();

    // ParseOptions gives each screenshot run a frame limit, so this error also counts in the
    // status below.
    if (!options.screenshot.empty() && !isOver()) Log::Error("[App] The game quit before the screenshot's frame.");
    // Logged errors fail only a run with a frame limit; open-ended play returns 0 despite them.
    return options.frames && Log::ErrorCount() > earlierErrors ? FAULT : 0;
}

int Run(const Options& options, std::ostream& out) {
    // Answered before the engine is made, so that help needs no content folder.
    if (!options.help.empty()) {
        out << options.help;
        return 0;
    }

    Engine engine(FindContentFolder(options.contentFolder));
    InstallGame(engine);
    if (options.checkContent) return ReportContentFaults(out);
    if (options.printVersion) {
        OverrideSettings(options);
        out << "Kavrelon " << Application::Version() << '\n';
        return 0;
    }
    return Play(engine, options);
}

}  // namespace

void InstallGame(Engine& engine) {
    RegisterGameTypes(engine.Get<TypeRegistry>());
    SetGameHookOrder(engine.Get<HookOrder>());
}

void Launch(Engine& engine, const Options& options) {
    OverrideSettings(options);
    // Checked before a window opens, so that a mistyped name is reported as a bad option.
    if (!options.scene.empty() && !Scenes::Exists(options.scene)) {
        throw UsageError(fmt::format("--scene: there is no scene \"{}\"", options.scene));
    }
    Files::SetSaveFolder(options.saveFolder.empty() ? Files::UserDataFolder("kavrelon") : options.saveFolder);

    // A headless run keeps the world's fixed seed and simulated clock, so that it is the same every time.
    if (options.headless) {
        engine.Get<ScreenState>().width = options.width;
        engine.Get<ScreenState>().height = options.height;
    } else {
        engine.OpenWindow("Kavrelon", options.width, options.height, options.fullScreen);
        WallClock::UseSystemClock();
        Random::Seed(std::random_device()());
    }
    // Comes after the random seed above, so that a chosen seed wins in a windowed run too, and
    // before the first scene is entered.
    if (options.seed) Random::Seed(*options.seed);
    ConnectServices(options);

    EnterFirstScene(options.scene);
}

int RunProgram(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors) {
    try {
        // Parsing happens inside the try, so a bad option is reported in the same way as a later
        // fault.
        return Run(ParseOptions(std::move(arguments)), out);
    } catch (const std::exception& error) {
        errors << "kavrelon: " << error.what() << '\n';
        return dynamic_cast<const UsageError*>(&error) ? BAD_USAGE : FAULT;
    }
}
