// Why no usable server manifest was obtained at this start.
#pragma once

namespace AbTest {

enum class AbTestManifestErrorStatus { None = 0, NoInternet = 1, TimedOut = 2, Corrupted = 3 };

}  // namespace AbTest
