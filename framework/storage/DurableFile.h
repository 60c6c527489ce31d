// Writes that survive a power loss: the bytes reach the disk before a rename publishes them, and a rename is
// flushed with its folder, so after a crash a file holds its old content or its new one, never a torn mix.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace Modules::Quarrin::Storage {

class DurableFile {
public:
    DurableFile() = delete;

    // Creates the file or truncates an existing one, for reading and writing; IOException when it cannot be
    // opened. Flushing the stream (flush() or rdbuf()->pubsync()) forces what was written to the disk; once a write
    // or a flush has failed, every later flush fails too, so a caller that flushes last learns of any failure.
    static std::shared_ptr<std::iostream> Create(const std::string& path);

    // Renames source to destination, replacing an existing destination in one step, then flushes the folders of
    // both; IOException when any step fails (the rename may then have happened or not, never halfway).
    static void Rename(const std::string& source, const std::string& destination);

    // Creates the directory and any missing parents, each flushed into its parent, so a file saved in it does not
    // vanish with its folder on a power loss; IOException on failure.
    static void CreateDirectories(const std::string& path);

    // Flushes a folder's entries (names added, renamed or removed in it) to the disk; IOException on failure.
    static void SyncDirectory(const std::string& directory);
};

}  // namespace Modules::Quarrin::Storage
