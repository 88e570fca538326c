#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelrin {

// The outcome of a file operation; error holds the reason in words for the user.
struct FileResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

struct FileContents {
    enum class Status { Ok, Missing, Failed };

    Status status = Status::Missing;
    std::string bytes;
    std::string error; // set when Failed
};

// Reads the whole file. A file that does not exist is Missing, not an error, so callers can
// treat it as empty; any other failure is Failed and must not be mistaken for an empty file.
FileContents readWholeFile(const std::filesystem::path& path);

// Replaces the file with bytes so that a crash or a full disk leaves either the old file or
// the new one, never a mixture: the bytes go to a temporary file beside the target, are
// synced, and the temporary file is renamed over the target. On failure the old file is
// untouched and the temporary file removed. A symbolic link is followed, not replaced; an
// existing file keeps its permissions, and a new one is created owner-only (0600).
FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Where writeFileAtomically puts its temporary file for this target.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

} // namespace kelrin
