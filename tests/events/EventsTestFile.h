#pragma once

#include "TemporaryFolder.h"
#include "base/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin::test {

// An events file in a fresh folder, written from INI text.
class EventsTestFile {
public:
    explicit EventsTestFile(const std::string& text = {}) {
        if (!text.empty())
            write(text);
    }
    void write(const std::string& text) { ASSERT_TRUE(writeFileAtomically(path, text)); }
    std::string text() const { return readWholeFile(path).bytes; }

    TemporaryFolder temp;
    std::filesystem::path path = temp / "events.ini";
};

} // namespace kelrin::test
