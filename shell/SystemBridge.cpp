/*
 * Passes links, shared pictures, sleep and orientation requests on to SDL and the platform code,
 * checking at each step that needs it whether an engine exists and runs headless. OpenURLWithNote
 * turns the result of OpenURL into a toast. Share works in a fixed order: PicturesDir picks the
 * folder, the SVG is rendered in memory, NewPicture claims a free file name, and the PNG is
 * written before the file is offered or the text copied. The only state kept here is the
 * orientation string, which a StaticReset callback puts back to Portrait.
 */
#include "shell/SystemBridge.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticReset.h"
#include "platform/core/SystemUi.h"
#include "services/common/DeviceClock.h"
#include "services/common/ServiceUi.h"

namespace vurble {

namespace {
std::string& Orientation() {
  static std::string o = "Portrait";
  return o;
}
[[maybe_unused]] const bool kReset =
    StaticReset::Add("SystemBridge", [] { Orientation() = "Portrait"; });
}  // namespace

namespace {
// "Vurble-<date>-<n>.png": the first number no file or link of the folder has.
std::FILE* NewPicture(const std::string& dir, std::string& path, std::string& why) {
  const std::time_t now = static_cast<std::time_t>(DeviceClock::NowEpochSeconds());
  std::tm tm{};
  localtime_r(&now, &tm);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
  for (int n = 1; n <= 100000; ++n) {
    path = dir + "/Vurble-" + date + "-" + std::to_string(n) + ".png";
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) continue;
    if (std::FILE* f = files::OpenStream(path, files::Existing::Refuse, why)) return f;
    // A file that appears between the check and the open only moves the search to the next number;
    // another reason ends it. The reason is compared as text, so this wording must match the one
    // from files::OpenStream exactly.
    if (why != "a file of that name is already there") return nullptr;
  }
  why = "every name is taken";
  return nullptr;
}
}  // namespace

bool SystemBridge::OpenURL(const std::string& url) {
  Engine* e = Engine::TryGet();
  if (!e || e->headless) {
    Log::Info("Open URL (headless, not opened): " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error(std::string("Open URL failed: ") + url + ": " + SDL_GetError());
    return false;
  }
  Log::Info("Open URL: " + url);
  return true;
}

bool SystemBridge::OpenURLWithNote(const std::string& url, int opening, const char* english) {
  constexpr int kCouldNotOpen = 110;
  const bool ok = OpenURL(url);
  if (Engine* e = Engine::TryGet())
    ShowToast(*e,
              ok ? InterfaceText(opening, english)
                 : InterfaceText(kCouldNotOpen, "Could not open the link"),
              ok ? "services/toast_link.svg" : "services/toast_failed.svg");
  return ok;
}

std::string SystemBridge::PicturesDir() {
  Engine* e = Engine::TryGet();
  // The flag is tested before the headless case, so it redirects headless runs too.
  if (e && e->HasFlag("--pictures-dir")) return e->Flag("--pictures-dir");
  if (!e || e->headless) return (e ? e->dataDir : std::string(".")) + "/Pictures";
  // Relative or empty values are skipped: HOME=/home/ana gives /home/ana/Pictures, while HOME=ana
  // falls through to the data folder.
  if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x == '/') return x;
  if (const char* h = std::getenv("HOME"); h && *h == '/') return std::string(h) + "/Pictures";
  return (e ? e->dataDir : std::string(".")) + "/Pictures";
}

std::string SystemBridge::Share(const std::string& pictureAsset, const std::string& fileName,
                                const std::string& text, std::string& target) {
  std::error_code ec;
  const std::string dir = PicturesDir();
  std::filesystem::create_directories(dir, ec);
  std::string bytes, why;
  SDL_Surface* img = nullptr;
  if (files::ReadAll(Paths::Asset(pictureAsset), bytes, why)) {
    // SDL reads straight from the buffer without copying it, so bytes has to outlive rw.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    img = rw ? IMG_LoadSizedSVG_RW(rw, 1024, 1024) : nullptr;
    if (rw) SDL_RWclose(rw);
  }
  if (!img) {
    Log::Error("Share: cannot read the picture " + pictureAsset + (why.empty() ? "" : ": " + why));
    return "Failed";
  }
  // The picture the share sheet would get as `fileName` is kept in the pictures folder under a
  // name of its own: never over a picture of the player's, never through a planted link.
  std::string out;
  std::FILE* f = NewPicture(dir, out, why);
  // SDL_TRUE hands the stream to rw, which then closes it. If no rw could be made, f still belongs
  // to this function and is closed on the next line.
  SDL_RWops* rw = f ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
  if (f && !rw) std::fclose(f);
  // The last argument makes SDL_image close rw, and the file with it, so neither may be touched
  // afterwards.
  const bool saved = rw && IMG_SavePNG_RW(img, rw, 1) == 0;
  SDL_FreeSurface(img);
  if (!saved) {
    if (f && !rw) std::filesystem::remove(out, ec);
    Log::Error("Share: cannot save " + fileName + " in " + dir + ": " +
               (f ? std::string(SDL_GetError()) : why));
    return "Failed";
  }
  // Set only on success; both failure returns leave the caller's string as it was.
  target = out;
  Engine* e = Engine::TryGet();
  if (e && !e->headless) SystemUi::OfferFile(out, fileName, text);
  // The clipboard needs the video subsystem, hence the test before the call. If the copy fails the
  // text is logged and the result is still "Shared".
  if (e && !e->headless && SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0) {
    target += " + clipboard";
  } else {
    Log::Info("Share text (no clipboard here): " + text);
  }
  return "Shared";
}

void SystemBridge::KeepScreenOn() {
  if (Engine* e = Engine::TryGet()) e->sleepTimeout = -1;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

void SystemBridge::SetOrientation(const std::string& orientation) {
  if (Orientation() != orientation) Log::Info("Screen orientation: " + orientation);
  Orientation() = orientation;
}

// Returns a reference to the shared string, so a later SetOrientation changes what the caller
// sees.
const std::string& SystemBridge::orientation() {
  return Orientation();
}

}  // namespace vurble
