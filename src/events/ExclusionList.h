#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// The texts event name + ":" + user mask that "=" entries leave while one event is fired:
// sorted and without duplicates, both without regard to case.
class ExclusionList {
public:
    void add(std::string text);
    const std::vector<std::string>& texts() const { return m_texts; }
    bool empty() const { return m_texts.empty(); }
    // Whether any of the masks, as a pattern, matches any of the texts.
    bool excludes(const std::vector<std::string>& masks) const;

private:
    std::vector<std::string> m_texts;
};

} // namespace kelrin
