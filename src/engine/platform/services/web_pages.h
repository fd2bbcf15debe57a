#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

/// Opens a web page outside the game: the store's page, the social pages, the privacy policy.
class WebPages : public Object {
public:
    virtual std::string Notice() const = 0;

    /// Only "http://" and "https://" addresses are opened; another is logged as an error. False when nothing opened.
    virtual bool Open(std::string_view address) = 0;

    static bool IsWebAddress(std::string_view address);
};

/// Opens pages in the desktop's browser, through xdg-open with the address as its one argument.
class BrowserPages : public WebPages, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "Pages open in this computer's browser.";

    BrowserPages() : LocalForm("pages") {}
    ~BrowserPages() override;

    std::string Notice() const override { return std::string(NOTICE); }
    bool Open(std::string_view address) override;

private:
    /// Collects the openers that have finished, without waiting for the others.
    void Reap();

    std::vector<int> openers;  // process ids
};

/// Where nobody watches, as in tests and headless runs: the pages are noted and logged, and nothing opens.
class NotedPages : public WebPages, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "Pages are noted, not opened.";

    NotedPages() : LocalForm("pages") {}

    std::string Notice() const override { return std::string(NOTICE); }
    bool Open(std::string_view address) override;

    std::vector<std::string> opened;
};
