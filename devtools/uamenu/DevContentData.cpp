// The values file "ua_data.json": loaded whole, saved whole through a temporary sibling renamed over the old
// file, so a failed write keeps the previous values.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "devtools/uamenu/DevContent.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"

namespace UaMenu::V2 {

namespace {

// Moves widget values between the file and the models by way of one JSON object keyed by widget
// id, with the application version beside the ids. Loading fills serializedData, from which
// PopulateWidget later restores one model at a time. Saving builds a new object from the current
// widgets and leaves serializedData alone, so a widget added after a save still gets the values of
// the last load.
constexpr const char* MalformedMessage = "UA data is malformed";

// The file's text; nullopt when it exists but cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on text, not badbit on in, so it comes back as an empty string
    // rather than as a read failure.
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

void DevContent::LoadUaData() {
    // Reset first, so each early return below leaves an empty object and PopulateWidget finds
    // nothing to restore.
    serializedData = UaJson::object();
    const std::filesystem::path file = UaDataPath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const auto text = std::filesystem::is_regular_file(file, error) ? ReadText(file) : std::nullopt;
    if (!text) {
        Engine::Debug::LogError(MalformedMessage);
        return;
    }
    if (text->empty()) return;
    try {
        auto parsed = UaJson::parse(*text);
        if (!parsed.is_object()) throw std::runtime_error("not an object");
        serializedData = std::move(parsed);
    } catch (const std::exception&) {
        Engine::Debug::LogError(MalformedMessage);
        return;
    }
    // Values saved by another version are dropped as a whole: a file marked "1.2" read by version
    // "1.3" restores nothing. A file without the key is accepted.
    auto version = serializedData->find(UaDataVersionKey);
    if (version != serializedData->end() &&
        !(version->is_string() && version->get<std::string>() == Engine::Application::version())) {
        serializedData = UaJson::object();
    }
}

void DevContent::SaveUaData() {
    UaJson data = UaJson::object();
    // No widget may use this key as its id: its members would replace the version string, and the
    // next load would discard the file.
    data[UaDataVersionKey] = Engine::Application::version();
    for (const auto& model : widgets) {
        if (!model->ShouldBeSerialized()) continue;
        UaJson members = UaJson::object();
        model->WriteMembers(members);
        // Ids are unique among serialized widgets by contract; a repeated id keeps the later widget's values.
        data[model->id] = std::move(members);
    }
    const std::filesystem::path file = UaDataPath();
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    // A failure here is not tested, because the write below then fails too and reports it.
    std::filesystem::create_directories(file.parent_path(), error);
    if (!WriteText(temporary, data.dump(2))) {
        std::filesystem::remove(temporary, error);
        Engine::Debug::LogError("[DevContent]: could not write \"" + temporary.string() +
                                "\"; the previous UA values are kept.");
        return;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        Engine::Debug::LogError("[DevContent]: could not replace \"" + file.string() +
                                "\"; the previous UA values are kept.");
    }
}

// The catch covers one widget, so LoadData goes on to the next. Members applied before the
// exception stay applied, and OnDataPopulated is skipped.
void DevContent::PopulateWidget(WidgetModel& model) {
    if (!serializedData) return;
    auto member = serializedData->find(model.id);
    if (member == serializedData->end()) return;
    try {
        if (auto* schemes = dynamic_cast<ColorSchemeModel*>(&model)) {
            schemes->SetColorSchemes(member->value(ColorSchemeModel::SchemesMember, UaJson()));
        } else {
            model.ReadMembers(*member);
        }
        model.OnDataPopulated();
    } catch (const std::exception& failure) {
        Engine::Debug::LogWarning(std::string("[DevContent]: the saved values of \"") + model.id +
                                  "\" could not be restored: " + failure.what());
    }
}

}  // namespace UaMenu::V2
