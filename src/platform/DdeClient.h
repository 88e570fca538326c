#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// A request to another program on this computer, answered with a text: the conversation
// $dde opens with a service and topic to ask for one item.
class DdeClient {
public:
    virtual ~DdeClient() = default;
    // The reply, or nothing when no program answers.
    virtual std::optional<std::string> Request(std::string_view service, std::string_view topic,
                                               std::string_view item) = 0;
};

} // namespace kelrin
