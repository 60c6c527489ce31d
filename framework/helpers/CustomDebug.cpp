// The debug log's only road to the engine log; compiled to nothing but the flag test in the shipped build.
#include "framework/helpers/CustomDebug.h"

#include <span>

#include "core/errors/Exception.h"

namespace Modules::General {

void CustomDebug::Write(Engine::LogType type, std::string_view message, const Engine::Ref<Engine::Object>& context) {
    if constexpr (!BuildInfo::IsDebugBuild) return;
    Engine::Debug::Write(type, message, context);
}

void CustomDebug::WriteFormat(Engine::LogType type, std::string_view format,
                              std::initializer_list<Core::FormatArg> args) {
    if constexpr (!BuildInfo::IsDebugBuild) return;
    std::string message;
    try {
        Core::AppendFormatArgs(message, format, std::span<const Core::FormatArg>(args.begin(), args.size()));
    } catch (const Core::FormatException& error) {
        Engine::Debug::LogError("Log format '" + std::string(format) + "' could not be used: " + error.Message());
        return;
    }
    Engine::Debug::Write(type, message, {});
}

}  // namespace Modules::General
