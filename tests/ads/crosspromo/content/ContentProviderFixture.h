// Test base for the creative cache: a client connected to the loopback server, a cache under a temporary
// "xpromo-cache", a file system that can be told to fail, and the manual clock to age the items.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "ads/crosspromo/content/ContentProvider.h"
#include "tests/ads/crosspromo/api/CrossPromoClientFixture.h"

// The real file system, with a hook that may throw before each operation.
class FailingFileSystem final : public CrossPromo::Content::IContentFileSystem {
public:
    std::function<void(const std::string& operation, const std::string& path)> before;

    bool FileExists(const std::string& path) override { return real.FileExists(path); }
    bool DirectoryExists(const std::string& path) override { return real.DirectoryExists(path); }
    void CreateDirectory(const std::string& path) override {
        Before("CreateDirectory", path);
        real.CreateDirectory(path);
    }
    void DeleteFile(const std::string& path) override {
        Before("DeleteFile", path);
        real.DeleteFile(path);
    }
    void DeleteDirectory(const std::string& path) override {
        Before("DeleteDirectory", path);
        real.DeleteDirectory(path);
    }
    void MoveFile(const std::string& from, const std::string& to) override {
        Before("MoveFile", to);
        real.MoveFile(from, to);
    }
    std::optional<std::string> ReadText(const std::string& path) override { return real.ReadText(path); }
    void WriteText(const std::string& path, const std::string& text) override {
        Before("WriteText", path);
        real.WriteText(path, text);
    }

private:
    void Before(const std::string& operation, const std::string& path) {
        if (before) before(operation, path);
    }
    CrossPromo::Content::ContentFileSystem real;
};

class ContentProviderFixture : public CrossPromoClientFixture {
protected:
    using ContentProvider = CrossPromo::Content::ContentProvider;
    using Descriptor = ContentProvider::DescriptorPtr;

    static constexpr int64_t TicksPerDay = 864000000000;

    void SetUp() override {
        CrossPromoClientFixture::SetUp();
        root = folder / "xpromo-cache";
    }

    // A client connected through one promotions answer.
    void Connect() {
        server.Answer(TestSupport::ScriptedAnswer::Status(200, "{}"));
        MakeClient()->Connect();
        ASSERT_TRUE(DriveToStatus(ConnectionStatus::Connected));
    }
    std::unique_ptr<ContentProvider> Open() { return std::make_unique<ContentProvider>(root.string(), client, files); }
    Core::Task<Descriptor> Request(ContentProvider& cache, const std::string& path,
                                   const std::string& extension = "mp4") {
        return cache.RequestFileAsync(server.Url(path), extension, "Interstitial", Core::CancellationToken::None);
    }
    // Requests and drives the download to its end; the task's outcome is for the test to read.
    Core::Task<Descriptor> Fetch(ContentProvider& cache, const std::string& path) {
        auto task = Request(cache, path);
        EXPECT_TRUE(Drive(task));
        return task;
    }
    void AdvanceDays(double days) {
        clock->SetUtcNowTicks(clock->UtcNowTicks() + static_cast<int64_t>(days * TicksPerDay));
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root;
    std::shared_ptr<FailingFileSystem> files = std::make_shared<FailingFileSystem>();
};
