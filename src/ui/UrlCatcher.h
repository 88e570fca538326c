#pragma once

#include <string>

namespace kelrin {

// The URL catcher ("WWW Links"), which keeps the links the user met; its window comes with
// its own part of the program.
class UrlCatcher {
public:
    virtual ~UrlCatcher() = default;
    virtual void AddUrl(const std::string& url) = 0;
};

} // namespace kelrin
