// The storage class's two directories, made under the engine's persistent and cache paths.
#include "android/quarrin/StorageServiceClass.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "android/java/JavaClass.h"
#include "engine/loop/Application.h"

namespace Android::Quarrin {

namespace {

// Answers the two storage paths by creating a "quarrin" directory under the given root and
// returning its absolute path as a Java String. The roots are read on each Java call, so a
// directory deleted in between is made again.
JavaValue WritableDirectoryUnder(const std::string& root) {
    std::filesystem::path directory = std::filesystem::path(root) / "quarrin";
    std::error_code ignored;
    // With the error code a failed creation does not throw, and the path is returned all the same.
    std::filesystem::create_directories(directory, ignored);
    return JavaValue(std::filesystem::absolute(directory, ignored).string());
}

}  // namespace

void DefineStorageServiceClass() {
    auto storageClass = JavaClassLoader::DefineClass(StorageServiceClassName);
    storageClass->AddStaticMethod("getInternalStoragePath", "()Ljava/lang/String;", [](const JavaArgs&) {
        return WritableDirectoryUnder(Engine::Application::persistentDataPath());
    });
    storageClass->AddStaticMethod("getCacheStoragePath", "()Ljava/lang/String;", [](const JavaArgs&) {
        return WritableDirectoryUnder(Engine::Application::temporaryCachePath());
    });
}

}  // namespace Android::Quarrin
