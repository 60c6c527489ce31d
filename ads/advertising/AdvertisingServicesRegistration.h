// The advertising part of start-up: the manager in the start-up queue's table of classes.
#pragma once

namespace Modules::Advertising {

// Registers AdvertisingManager (order 4, IAdvertisingManager). Call once at start-up, before the queue runs.
void RegisterAdvertisingServices();

}  // namespace Modules::Advertising
