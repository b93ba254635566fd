#include "shell/SystemBridge.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticReset.h"
#include "platform/core/SystemUi.h"

namespace vurble {

namespace {
std::string& Orientation() {
  static std::string o = "Portrait";
  return o;
}
[[maybe_unused]] const bool kReset =
    StaticReset::Add("SystemBridge", [] { Orientation() = "Portrait"; });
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

std::string SystemBridge::PicturesDir() {
  Engine* e = Engine::TryGet();
  if (e && e->HasFlag("--pictures-dir")) return e->Flag("--pictures-dir");
  if (!e || e->headless) return (e ? e->dataDir : std::string(".")) + "/Pictures";
  if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/Pictures";
  return (e ? e->dataDir : std::string(".")) + "/Pictures";
}

std::string SystemBridge::Share(const std::string& pictureAsset, const std::string& fileName,
                                const std::string& text, std::string& target) {
  std::error_code ec;
  const std::string dir = PicturesDir();
  std::filesystem::create_directories(dir, ec);
  const std::string out = dir + "/" + fileName;
  target = out;
  SDL_RWops* rw = SDL_RWFromFile(Paths::Asset(pictureAsset).c_str(), "rb");
  SDL_Surface* img = rw ? IMG_LoadSizedSVG_RW(rw, 1024, 1024) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!img) {
    Log::Error("Share: cannot read the picture " + pictureAsset);
    return "Failed";
  }
  const bool saved = IMG_SavePNG(img, out.c_str()) == 0;
  SDL_FreeSurface(img);
  if (!saved) {
    Log::Error("Share: cannot save " + out + ": " + SDL_GetError());
    return "Failed";
  }
  Engine* e = Engine::TryGet();
  if (e && !e->headless) SystemUi::OfferFile(out, fileName, text);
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

const std::string& SystemBridge::orientation() {
  return Orientation();
}

}  // namespace vurble
