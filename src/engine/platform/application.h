#pragma once

#include <string>

enum class PlatformKind { Desktop, Android, IOS };

/// The service behind `Application`. Tests write to it to stand in for a phone or another kind of build.
struct ApplicationState {
    PlatformKind platform = PlatformKind::Desktop;
#ifdef NDEBUG
    bool isDebugBuild = false;
#else
    bool isDebugBuild = true;
#endif
    bool isHeadless = true;  // until a window is opened
    bool wantsToQuit = false;
};

/// The running program.
namespace Application {

/// The current frame is the last.
void Quit();
bool WantsToQuit();

/// The setting "version": numbers with dots between them.
const std::string& Version();
PlatformKind Platform();
bool IsDebugBuild();
/// Nobody is watching: there is no window, and neither the sound device nor the network is to be used unasked.
bool IsHeadless();

}  // namespace Application
