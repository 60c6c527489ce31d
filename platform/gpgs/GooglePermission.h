// The Google permissions Play Games asks for, passed to Java as their numbers.
#pragma once

namespace Modules::Gpgs {

enum class GooglePermission { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };

}  // namespace Modules::Gpgs
