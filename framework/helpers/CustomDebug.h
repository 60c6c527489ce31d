// The program's one diagnostic log: passes lines to the engine log in the debug build only, and in the shipped
// build neither formats nor converts anything.
#pragma once

#include <string>
#include <string_view>

#include "core/text/Format.h"
#include "engine/loop/Debug.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/BuildInfo.h"

namespace Modules::General {

class CustomDebug {
public:
    CustomDebug() = delete;

    // The compile symbol that marks debug builds; kept as a name only, the build switch is BREWDOCK_DEBUG_BUILD.
    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

    // Whether anything is written: BuildInfo::IsDebugBuild.
    static constexpr bool Enable() { return BuildInfo::IsDebugBuild; }

    // A message is any value with a text form (Core::TextOf); context names the engine object the line is about.
    template <class Message>
    static void Log(const Message& message, Engine::Ref<Engine::Object> context = {}) {
        if constexpr (BuildInfo::IsDebugBuild) Write(Engine::LogType::Log, Core::TextOf(message), context);
    }
    template <class Message>
    static void LogWarning(const Message& message, Engine::Ref<Engine::Object> context = {}) {
        if constexpr (BuildInfo::IsDebugBuild) Write(Engine::LogType::Warning, Core::TextOf(message), context);
    }
    template <class Message>
    static void LogError(const Message& message, Engine::Ref<Engine::Object> context = {}) {
        if constexpr (BuildInfo::IsDebugBuild) Write(Engine::LogType::Error, Core::TextOf(message), context);
    }

    // Composite formatting as Core::Format. A malformed format is written as an error line naming the format
    // instead of failing the caller.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if constexpr (BuildInfo::IsDebugBuild)
            WriteFormat(Engine::LogType::Log, format, {Core::MakeFormatArg(args)...});
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if constexpr (BuildInfo::IsDebugBuild) {
            WriteFormat(Engine::LogType::Warning, format, {Core::MakeFormatArg(args)...});
        }
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if constexpr (BuildInfo::IsDebugBuild) {
            WriteFormat(Engine::LogType::Error, format, {Core::MakeFormatArg(args)...});
        }
    }

private:
    // Both do nothing in the shipped build, whoever calls them.
    static void Write(Engine::LogType type, std::string_view message, const Engine::Ref<Engine::Object>& context);
    static void WriteFormat(Engine::LogType type, std::string_view format, std::initializer_list<Core::FormatArg> args);
};

}  // namespace Modules::General
