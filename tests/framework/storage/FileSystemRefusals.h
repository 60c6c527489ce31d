// Real refusals of the file system for tests: a read-only folder, a full disk, a name taken by a folder.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace FileSystemRefusals {

// Each makes the file system itself refuse writes while it lives; Armed() is false where this
// machine cannot be made to refuse them.
class Refusal {
public:
    virtual ~Refusal() = default;
    virtual bool Armed() const { return true; }
};

// Read-only permissions stop other users; root also needs the immutable flag.
class ReadOnlyFolder : public Refusal {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        std::filesystem::permissions(this->folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        SetImmutable(true);
        const std::filesystem::path probe = this->folder / "probe";
        const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        armed = descriptor < 0;
        if (descriptor >= 0) {
            ::close(descriptor);
            ::unlink(probe.c_str());
        }
    }
    ~ReadOnlyFolder() override {
        SetImmutable(false);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    bool Armed() const override { return armed; }

private:
    void SetImmutable(bool on) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return;
        int flags = 0;
        if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        ::close(descriptor);
    }
    std::filesystem::path folder;
    bool armed = false;
};

// The file may be created but no byte past the fourth may be written: the disk is as good as full.
class FileSizeLimit : public Refusal {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = previous;
        tiny.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() override {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = SIG_DFL;
};

// A folder (not empty) sits where a file has to go.
class NameTakenByFolder : public Refusal {
public:
    explicit NameTakenByFolder(std::filesystem::path name) : name(std::move(name)) {
        std::filesystem::create_directories(this->name / "keep");
    }
    ~NameTakenByFolder() override { std::filesystem::remove_all(name); }

private:
    std::filesystem::path name;
};

}  // namespace FileSystemRefusals
