/*
 * Reads whole files and opens files for writing, checking the opened descriptor as well as the
 * path. CreateUnique goes through OpenStream, and that through OpenForWriting, so the open flags
 * and the refusal texts sit in one place. A failure comes back as false, -1 or nullptr with its
 * reason in `why`, and a descriptor opened on the way is closed first.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vurble::files {

bool ReadAll(const std::string& path, std::string& out, std::string& why, size_t maxBytes) {
  out.clear();
  // Opened without waiting: a pipe or a device in place of the file is refused, not read from.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Asked of the descriptor, not the path, so the answer holds for the very file read below even
  // if the path is renamed meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    close(fd);
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    why = "it is larger than " + std::to_string(maxBytes >> 20) + " MB";
    close(fd);
    return false;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (true) {
    // A full buffer does not prove the end of the file; only a read of 0 bytes does. A 100-byte
    // file fills its buffer, which then grows to 4296 for the read that finds the end. At maxBytes
    // the loop stops without asking again.
    if (got == out.size()) {
      if (out.size() >= maxBytes) break;
      out.resize(std::min(maxBytes, out.size() * 2 + 4096));  // the file grew meanwhile
    }
    const ssize_t n = read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  out.resize(got);
  return true;
}

int OpenForWriting(const std::string& path, Existing existing, std::string& why) {
  if (path.empty()) {
    why = "no file name";
    return -1;
  }
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  if (existing == Existing::Append) {
    flags |= O_APPEND;
  } else {
    // With O_EXCL the open fails if anything stands at the path, including something made between
    // the unlink below and the open.
    flags |= O_EXCL;
    struct stat st {};
    // lstat looks at a link itself, not its target, so a link is refused and never removed.
    if (existing == Existing::Replace && lstat(path.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) {
        why = S_ISLNK(st.st_mode) ? "a symbolic link is in its place" : "it is not a regular file";
        return -1;
      }
      if (unlink(path.c_str()) != 0) {
        why = std::strerror(errno);
        return -1;
      }
    }
  }
  const int fd = open(path.c_str(), flags, 0644);
  if (fd < 0) {
    why = errno == ELOOP    ? "a symbolic link is in its place"
          : errno == EEXIST ? "a file of that name is already there"
                            : std::strerror(errno);
    return -1;
  }
  struct stat st {};
  // Append can open something that already exists, such as a device, so the type is checked here
  // too.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "it is not a regular file";
    close(fd);
    return -1;
  }
  return fd;
}

std::FILE* OpenStream(const std::string& path, Existing existing, std::string& why) {
  const int fd = OpenForWriting(path, existing, why);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, existing == Existing::Append ? "ab" : "wb");
  if (!f) {
    why = std::strerror(errno);
    // A failed fdopen does not take over the descriptor; after a successful one, fclose closes it.
    close(fd);
  }
  return f;
}

std::FILE* CreateUnique(const std::string& folder, const std::string& stem, const std::string& ext,
                        std::string& path, std::string& why) {
  for (int n = 1; n <= 10000; ++n) {
    // With stem "shot" and ext "png" the names tried are shot.png, shot-2.png, shot-3.png.
    path = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + "." + ext;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) continue;  // taken, by a file or a link
    if (std::FILE* f = OpenStream(path, Existing::Refuse, why)) return f;
    // Compares the exact text set in OpenForWriting: the two must change together, or a name taken
    // since the lstat would end the search.
    if (why != "a file of that name is already there") return nullptr;  // made meanwhile: next
  }
  why = "every name is taken";
  return nullptr;
}

}  // namespace vurble::files
