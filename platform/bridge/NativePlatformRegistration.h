// The native platform's part of start-up: the notification settings assets and the rotation lock and
// notification manager in the start-up queue's table.
#pragma once

namespace Modules::General {

// Registers the loaders of EngineNotificationSettings and XUNotificationSettings and the two queue services:
// AndroidAutoRotationLockService (5, under no interface) and NotificationManager (6, as INotificationManager).
// Call once at start-up, before the queue runs.
void RegisterNativePlatformServices();

}  // namespace Modules::General
