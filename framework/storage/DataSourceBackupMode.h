// How a file-backed data source protects the previous version of its file.
#pragma once

namespace Modules::Quarrin::Storage {

enum class DataSourceBackupMode : int { Disabled = 0, KeepPreviousCopy = 1 };

// Actual: the file itself; Backup: the previous version; Temp: the version being written.
enum class DataSourceFileKind : int { Actual = 0, Backup = 1, Temp = 2 };

}  // namespace Modules::Quarrin::Storage
