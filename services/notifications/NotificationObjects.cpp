/*
 * Builds one object for channel registration and notifications and another for permissions, then
 * hands back the notification object.
 */
#include "services/notifications/NotificationObjects.h"

#include "services/notifications/NotificationController.h"

namespace vurble {

GameObject* BuildNotificationObjects(Engine& e) {
  // The early return needs both instances set; with just one present, both objects are created.
  if (NotificationController::instance && PermissionsController::_instance)
    return NotificationController::instance->gameObject();
  GameObject* n = e.CreateObject("NotificationController");
  n->AddComponent<NotificationInit>();
  auto* c = n->AddComponent<NotificationController>();
  c->notifColor = Color::Hex(0xFF8C42);
  GameObject* p = e.CreateObject("PermissionsController");
  p->AddComponent<PermissionsController>();
  return n;
}

}  // namespace vurble
