#pragma once
// What the game hands to the web page around it (the emscripten build): a notification through
// the browser's Notification API once the player has allowed it (the page logs it otherwise); a
// shared file to the share sheet where the browser shares files, a download otherwise. Other
// builds have no page: Notify returns false (the caller uses the desktop's own way) and a
// shared file stays where it was saved.
#include <string>

namespace vurble::SystemUi {

// True when the page has taken the notification.
bool Notify(const std::string& title, const std::string& text);
// Offers a saved file to the player, named `name`, with a text to share along.
void OfferFile(const std::string& path, const std::string& name, const std::string& text);

}  // namespace vurble::SystemUi
