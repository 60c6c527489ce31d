// Writing and reading the index; keys are read exactly first, then in any letter case.
#include "ads/crosspromo/content/ContentProviderContext.h"

#include <nlohmann/json.hpp>

#include "ads/crosspromo/api/PromotionModels.h"

namespace CrossPromo::Content {

namespace {

using ApiClient::FindMember;
using Json = nlohmann::json;

// Turns the index into JSON text and back, with the same keys both ways. A running download is not
// written, so an item read back is Empty, Ready or Expired. FromJson throws at the first value of
// a wrong type instead of skipping the entry, and LoadContext in ContentProvider then discards the
// whole cache.
Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

std::string DateText(const Core::DateTime& date) {
    // Marks the date as UTC without converting it, so callers must pass UTC times.
    return Core::DateTime::SpecifyKind(date, Core::DateTimeKind::Utc).ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

Core::DateTime ReadDate(const Json& item, const char* key) {
    const Json* value = FindMember(item, key);
    // Unlike the descriptor, a date is required: a missing key and a null both throw.
    if (!value || !value->is_string()) throw Core::FormatException(std::string("\"") + key + "\" is no date.");
    return Core::DateTime::Parse(value->get<std::string>(), Core::DateTimeStyles::RoundtripKind);
}

std::optional<std::string> ReadOptionalText(const Json& object, const char* key) {
    std::optional<std::string> text;
    ApiClient::ReadText(object, key, text);
    return text;
}

}  // namespace

const char* StatusName(ContentProviderItemStatus status) {
    switch (status) {
        case ContentProviderItemStatus::Empty:
            return "Empty";
        case ContentProviderItemStatus::Downloading:
            return "Downloading";
        case ContentProviderItemStatus::Ready:
            return "Ready";
        case ContentProviderItemStatus::Expired:
            return "Expired";
    }
    // Reached only by a value outside the enum.
    return "";
}

std::string ContentProviderContext::ToJson() const {
    Json items = Json::object();
    for (const auto& [url, item] : CachedItems) {
        // An item without a file is written with null here and comes back as Empty.
        Json descriptor = nullptr;
        if (item->FileDescriptor)
            descriptor = {{"Path", Text(item->FileDescriptor->Path())}, {"ETag", Text(item->FileDescriptor->ETag())}};
        items[url] = {{"FileDescriptor", descriptor},
                      {"ExpirationDate", DateText(item->ExpirationDate)},
                      {"LastUseTime", DateText(item->LastUseTime)}};
    }
    // Made an array explicitly, since a default Json would write null instead of [] for an empty
    // list.
    Json junk = Json::array();
    for (const std::string& path : JunkFiles) junk.push_back(path);
    return Json{{"Version", Version}, {"CachedItems", items}, {"JunkFiles", junk}}.dump();
}

std::shared_ptr<ContentProviderContext> ContentProviderContext::FromJson(
    const std::string& text, const std::shared_ptr<const CacheFolder>& folder) {
    // Empty or broken text throws here; only the literal null reaches the return below.
    const Json json = Json::parse(text);
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw Core::FormatException("The cache index is no object.");
    auto context = std::make_shared<ContentProviderContext>();
    // A missing or null version keeps the default 1. The number is not compared with anything, and
    // ToJson writes it out again.
    if (const Json* version = FindMember(json, "Version"); version && !version->is_null())
        context->Version = version->get<int>();
    if (const Json* items = FindMember(json, "CachedItems"); items && !items->is_null()) {
        for (const auto& [url, value] : items->items()) {
            if (!value.is_object()) throw Core::FormatException("A cache item is no object.");
            auto item = std::make_shared<ContentProviderItem>();
            if (const Json* file = FindMember(value, "FileDescriptor"); file && !file->is_null()) {
                if (!file->is_object()) throw Core::FormatException("A file descriptor is no object.");
                item->FileDescriptor = std::make_shared<ContentFileDescriptor>(ReadOptionalText(*file, "Path"),
                                                                               ReadOptionalText(*file, "ETag"), folder);
            }
            // Replaces the defaults, which count from now; without this each start would make old
            // items look fresh and just used.
            item->ExpirationDate = ReadDate(value, "ExpirationDate");
            item->LastUseTime = ReadDate(value, "LastUseTime");
            context->CachedItems[url] = item;
        }
    }
    if (const Json* junk = FindMember(json, "JunkFiles"); junk && !junk->is_null()) {
        // An entry that is not a string makes the conversion throw, while duplicates merge in the
        // set.
        for (const std::string& path : junk->get<std::vector<std::string>>()) context->JunkFiles.insert(path);
    }
    return context;
}

}  // namespace CrossPromo::Content
