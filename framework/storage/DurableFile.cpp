// A file stream whose flush is the runtime's flush-to-disk (fsync), and renames flushed with their folders.
#include "framework/storage/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <streambuf>
#include <system_error>
#include <vector>

#include "framework/storage/IFileSystemStorage.h"

namespace Modules::Quarrin::Storage {

namespace {

// Reads errno while building the message, so call it straight after the failed system call, before
// another call can overwrite the code.
[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
    throw IOException(what + " '" + path + "': " + std::strerror(errno));
}

// "save.dat" has an empty parent path, which open() would reject, so it becomes "."; "a/b.dat"
// gives "a".
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// One buffer for both directions: pending output is written before reading or seeking, and read-ahead is given
// back (by seeking) before writing, so the descriptor's position always matches the stream's.
class DurableFileBuffer : public std::streambuf {
public:
    explicit DurableFileBuffer(int descriptor) : descriptor(descriptor) {}
    // Hands the remaining bytes to the system but neither fsyncs nor reports a failure, so a
    // caller that needs durability flushes before letting go of the stream.
    ~DurableFileBuffer() override {
        WritePending();
        ::close(descriptor);
    }
    DurableFileBuffer(const DurableFileBuffer&) = delete;
    DurableFileBuffer& operator=(const DurableFileBuffer&) = delete;

protected:
    // Fsyncs only when something was written since the last time, so a repeated flush is cheap.
    // unsynced is cleared even when fsync fails, because failed then keeps this and later calls at
    // -1.
    int sync() override {
        if (!WritePending()) return -1;
        if (unsynced) {
            if (::fsync(descriptor) != 0) failed = true;
            unsynced = false;
        }
        return failed ? -1 : 0;
    }

    // Runs when the put area is full or absent, as after a read. Both directions share the buffer,
    // so read-ahead is given back and old output written before setp reuses it. With 100 bytes
    // read and 40 consumed, the descriptor goes back from 100 to 40 and the new output lands
    // there.
    int_type overflow(int_type c) override {
        if (!DropReadAhead() || !WritePending()) return traits_type::eof();
        setp(buffer, buffer + sizeof buffer);
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (!WritePending()) return traits_type::eof();
        // With no put area, the next write has to pass through overflow, which gives back the
        // read-ahead first.
        setp(nullptr, nullptr);
        ssize_t got;
        do {
            got = ::read(descriptor, buffer, sizeof buffer);
        } while (got < 0 && errno == EINTR);
        // Zero bytes means end of file and is no failure; only a negative result marks the stream
        // as failed.
        if (got <= 0) {
            if (got < 0) failed = true;
            setg(nullptr, nullptr, nullptr);
            return traits_type::eof();
        }
        setg(buffer, buffer, buffer + got);
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode) override {
        if (!WritePending()) return pos_type(off_type(-1));
        // The descriptor is ahead of the reader by the unread bytes. With 100 read and 40
        // consumed, asking for the position (offset 0) seeks by -60 and answers 40.
        if (direction == std::ios_base::cur) offset -= egptr() - gptr();
        setg(nullptr, nullptr, nullptr);
        const int whence = direction == std::ios_base::beg   ? SEEK_SET
                           : direction == std::ios_base::cur ? SEEK_CUR
                                                             : SEEK_END;
        const off_t at = ::lseek(descriptor, static_cast<off_t>(offset), whence);
        return at < 0 ? pos_type(off_type(-1)) : pos_type(static_cast<off_type>(at));
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }

private:
    // Loops because write() may accept only part of the bytes. On an error the rest is dropped,
    // and failed makes this answer false from then on.
    bool WritePending() {
        const char* from = pbase();
        const char* to = pptr();
        while (from < to) {
            const ssize_t step = ::write(descriptor, from, static_cast<size_t>(to - from));
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) {
                failed = true;
                break;
            }
            from += step;
            unsynced = true;
        }
        // Without a put area the buffer may hold unread input, and opening one here would let
        // output overwrite it.
        if (pbase()) setp(buffer, buffer + sizeof buffer);
        return !failed;
    }

    bool DropReadAhead() {
        const off_type ahead = egptr() - gptr();
        setg(nullptr, nullptr, nullptr);
        if (ahead > 0 && ::lseek(descriptor, static_cast<off_t>(-ahead), SEEK_CUR) < 0) failed = true;
        return !failed;
    }

    int descriptor;
    bool failed = false;    // sticky: a lost write is never reported as flushed later
    bool unsynced = false;  // written since the last fsync
    char buffer[16384];
};

class DurableFileStream : public std::iostream {
public:
    // The base is constructed before file, so it starts with a null buffer; rdbuf() then attaches
    // the real one and clears the error state the null buffer caused.
    explicit DurableFileStream(int descriptor) : std::iostream(nullptr), file(descriptor) { rdbuf(&file); }

private:
    DurableFileBuffer file;
};

}  // namespace

std::shared_ptr<std::iostream> DurableFile::Create(const std::string& path) {
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) ThrowErrno("Unable to create file", path);
    return std::make_shared<DurableFileStream>(descriptor);
}

// Does not flush the contents of source; the caller must have done so, or the new name could point
// at incomplete data after a crash.
void DurableFile::Rename(const std::string& source, const std::string& destination) {
    if (::rename(source.c_str(), destination.c_str()) != 0) ThrowErrno("Unable to move file", source);
    const std::string destinationFolder = FolderOf(destination);
    SyncDirectory(destinationFolder);
    const std::string sourceFolder = FolderOf(source);
    // The names are compared as text, so two spellings of one folder only cost an extra flush.
    if (sourceFolder != destinationFolder) SyncDirectory(sourceFolder);
}

void DurableFile::CreateDirectories(const std::string& path) {
    // Collected before creating anything, since afterwards the new folders can't be told from the
    // old. For "a/b/c" with only "a" present it holds "a/b/c" and "a/b", and the folders flushed
    // are "a", then "a/b".
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path at(path); !at.empty() && !std::filesystem::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        // A root is its own parent, so without this the walk would never end.
        if (at == at.parent_path()) break;
    }
    std::filesystem::create_directories(path, error);
    if (error) throw IOException("Unable to create directory '" + path + "': " + error.message());
    // Outermost first: a folder's own entry is durable before anything is recorded inside it.
    for (auto created = missing.rbegin(); created != missing.rend(); ++created) SyncDirectory(FolderOf(*created));
}

void DurableFile::SyncDirectory(const std::string& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) ThrowErrno("Unable to open directory", directory);
    const bool synced = ::fsync(descriptor) == 0;
    // close() may change errno, so the code from fsync is kept for the message.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    if (!synced) ThrowErrno("Unable to flush directory", directory);
}

}  // namespace Modules::Quarrin::Storage
