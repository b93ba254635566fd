#pragma once
// Files the game reads and writes, on its own terms. What it reads must be a regular file (a
// folder, a pipe or a device is refused at once, never waited on) of a bounded size. What it
// creates is never reached through a symbolic link and never replaces a file of the player's:
// it is made fresh (O_CREAT | O_EXCL | O_NOFOLLOW).
#include <cstddef>
#include <cstdio>
#include <string>

namespace vurble::files {

// Reads a whole regular file of at most `maxBytes` into `out`; false and `why` otherwise.
bool ReadAll(const std::string& path, std::string& out, std::string& why,
             size_t maxBytes = 64u << 20);

enum class Existing {
  Refuse,   // a file already there is left alone: the open fails
  Replace,  // a regular file already there (one the game wrote before) is removed first
  Append,   // a regular file already there is written on at its end
};
// Opens `path` for writing, never through a symbolic link; -1 and `why` on failure.
int OpenForWriting(const std::string& path, Existing existing, std::string& why);
// The same as a stdio stream ("wb", or "ab" for Append); nullptr and `why` on failure.
std::FILE* OpenStream(const std::string& path, Existing existing, std::string& why);

// A new file beside others of its kind: "<folder>/<stem>.<ext>", or "<stem>-2.<ext>",
// "<stem>-3.<ext>" ... for the first name no file (or link) has; opened as OpenStream does with
// Existing::Refuse. nullptr and `why` when none could be made; `path` is the name taken.
std::FILE* CreateUnique(const std::string& folder, const std::string& stem, const std::string& ext,
                        std::string& path, std::string& why);

}  // namespace vurble::files
