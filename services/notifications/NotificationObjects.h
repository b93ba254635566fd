#pragma once
// Scene content of the notifications and permissions, for the start scene's builder.
#include "platform/core/Engine.h"

namespace vurble {

// Creates the surviving objects "NotificationController" (NotificationInit and
// NotificationController) and "PermissionsController". A later load of the start scene keeps
// the first ones: nothing is created while they are running. Returns the notification object
// (or the running one).
GameObject* BuildNotificationObjects(Engine& e);

}  // namespace vurble
