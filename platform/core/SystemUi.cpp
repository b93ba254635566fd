#include "platform/core/SystemUi.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;
#endif

#include "platform/core/Log.h"

namespace vurble::SystemUi {

#ifdef __EMSCRIPTEN__
namespace {
// The page's side: platform/web/page/vurble-page.js.
EM_JS(int, PageNotify, (const char* title, const char* text), {
  return Module.vurblePage ? Module.vurblePage.notify(UTF8ToString(title), UTF8ToString(text)) : 0;
});
EM_JS(void, PageOfferFile, (const char* path, const char* name, const char* text), {
  if (Module.vurblePage)
    Module.vurblePage.offerFile(UTF8ToString(path), UTF8ToString(name), UTF8ToString(text));
});
}  // namespace

bool Notify(const std::string& title, const std::string& text) {
  return PageNotify(title.c_str(), text.c_str()) != 0;
}

void OfferFile(const std::string& path, const std::string& name, const std::string& text) {
  PageOfferFile(path.c_str(), name.c_str(), text.c_str());
}

#else
namespace {
bool FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string p = path;
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    const std::string dir = p.substr(start, end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}
}  // namespace

bool Notify(const std::string& title, const std::string& text) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") || !FindOnPath("notify-send")) return false;
  // The texts go as separate arguments to the program itself; no shell is involved.
  std::vector<std::string> args = {"notify-send", "--app-name=Vurble", "--", title, text};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("LocalNotifications, the desktop notification could not be sent");
    return true;  // told already
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return true;
}

void OfferFile(const std::string&, const std::string&, const std::string&) {}
#endif

}  // namespace vurble::SystemUi
