#pragma once
// What the game hands to the system around it. On a desktop: a notification through notify-send
// where a desktop session has one; a shared file stays where it was saved. In a web page: the
// browser's Notification API once the player has allowed it; the share sheet where the browser
// shares files, a download otherwise.
#include <string>

namespace vurble::SystemUi {

// False (nothing shown) when no notification can be shown here.
bool Notify(const std::string& title, const std::string& text);
// Offers a saved file to the player, named `name`, with a text to share along.
void OfferFile(const std::string& path, const std::string& name, const std::string& text);

}  // namespace vurble::SystemUi
