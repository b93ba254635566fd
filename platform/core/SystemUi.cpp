/*
 * Carries strings from C++ to JavaScript functions on the page's Module object in an emscripten
 * build, and compiles to stubs elsewhere.
 */
#include "platform/core/SystemUi.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vurble::SystemUi {

#ifdef __EMSCRIPTEN__
namespace {
// The page's side: platform/web/page/vurble-page.js.
EM_JS(int, PageNotify, (const char* title, const char* text), {
  return Module.vurblePage ? Module.vurblePage.notify(UTF8ToString(title), UTF8ToString(text)) : 0;
});
// Returns nothing, so without a vurblePage object the offer is dropped and the caller is not told.
EM_JS(void, PageOfferFile, (const char* path, const char* name, const char* text), {
  if (Module.vurblePage)
    Module.vurblePage.offerFile(UTF8ToString(path), UTF8ToString(name), UTF8ToString(text));
});
}  // namespace

bool Notify(const std::string& title, const std::string& text) {
  // A page without a vurblePage object yields 0, which reads as false here.
  return PageNotify(title.c_str(), text.c_str()) != 0;
}

void OfferFile(const std::string& path, const std::string& name, const std::string& text) {
  PageOfferFile(path.c_str(), name.c_str(), text.c_str());
}

#else
bool Notify(const std::string&, const std::string&) {
  return false;
}

void OfferFile(const std::string&, const std::string&, const std::string&) {}
#endif

}  // namespace vurble::SystemUi
