#pragma once
// The few desktop facilities the shell needs from the system: the URL opener, the share step
// (an image and a text), the clipboard, the screen that never sleeps and the screen orientation.
// Headless runs open nothing outside the game: they log what they would do, and shared pictures
// go into the data folder unless --pictures-dir names another one.
#include <string>

namespace vurble {

class SystemBridge {
 public:
  // Opens a link (web page, store page, mailto:) with the system's URL opener; logs the outcome.
  static bool OpenURL(const std::string& url);
  // The same, and a short note tells the player: the text of interface entry `opening` ("Opening
  // the store…") when the system took the link, "Could not open the link" when it did not.
  static bool OpenURLWithNote(const std::string& url, int opening, const char* english);
  // Interface entries of the notes.
  static constexpr int kOpeningStore = 107, kOpeningMail = 108, kOpeningPage = 109;
  // Shares a picture (an SVG under assets/, saved as PNG under `fileName`) and a text. On the
  // desktop: the image goes to the user's pictures folder, the text to the clipboard. Returns
  // the outcome ("Shared", "Failed") and sets `target` to where it went.
  static std::string Share(const std::string& pictureAsset, const std::string& fileName,
                           const std::string& text, std::string& target);
  static std::string PicturesDir();
  static void KeepScreenOn();
  static void SetOrientation(const std::string& orientation);
  static const std::string& orientation();
};

}  // namespace vurble
