/*
 * Passes questions about the running program on to the ApplicationState service, and the version
 * to the settings. Quit stops nothing by itself: it sets a flag that WantsToQuit reports.
 */
#include "engine/platform/application.h"

#include "engine/platform/settings.h"
#include "engine/scene/world.h"

void Application::Quit() {
    Service<ApplicationState>().wantsToQuit = true;
}

bool Application::WantsToQuit() {
    return Service<ApplicationState>().wantsToQuit;
}

const std::string& Application::Version() {
    return AppSettings::Get("version");
}

PlatformKind Application::Platform() {
    return Service<ApplicationState>().platform;
}

bool Application::IsDebugBuild() {
    return Service<ApplicationState>().isDebugBuild;
}

bool Application::IsHeadless() {
    return Service<ApplicationState>().isHeadless;
}
