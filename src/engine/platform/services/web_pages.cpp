/*
 * Opens web addresses by starting a helper process, or only logs and records them. Both forms
 * first refuse whatever does not pass as an http or https address, then honour the failure switch,
 * and answer false in either case. The process form remembers the ids it started and collects
 * finished ones at its next call and on destruction.
 */
#include "engine/platform/services/web_pages.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core.h"

extern char** environ;

bool WebPages::IsWebAddress(std::string_view address) {
    const bool hasScheme = address.starts_with("https://") || address.starts_with("http://");
    // The address is one argument of the opener and never passes through a shell; it must not look like an option
    // or hold a line break either.
    return hasScheme && address.find_first_of(" \t\r\n") == address.npos;
}

BrowserPages::~BrowserPages() {
    Reap();
}

bool BrowserPages::Open(std::string_view address) {
    Reap();
    if (!IsWebAddress(address)) {
        Log::Error("[BrowserPages] \"{}\" is no web address, and was not opened.", address);
        return false;
    }
    if (IsFailing()) {
        Log::Warning("[BrowserPages] {} was not opened: set to fail.", address);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(address);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // posix_spawnp returns the error number itself instead of setting errno. Success means only
    // that the opener started, not that a page appeared.
    if (const int failure = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error("[BrowserPages] {} could not be opened: {}", address, std::strerror(failure));
        return false;
    }
    openers.push_back(opener);
    return true;
}

void BrowserPages::Reap() {
    // waitpid gives 0 while a child still runs; its id once collected, or -1 on error, drops the
    // entry.
    std::erase_if(openers, [](int opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

bool NotedPages::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Error("[NotedPages] \"{}\" is no web address, and was not opened.", address);
        return false;
    }
    if (IsFailing()) {
        Log::Warning("[NotedPages] {} was not opened: set to fail.", address);
        return false;
    }
    Log::Info("[NotedPages] {} would open in the browser.", address);
    opened.emplace_back(address);
    return true;
}
