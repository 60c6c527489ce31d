// The facade's achievement members: unlocking, listing (read defensively on the Java thread) and the native UI.
#include <utility>

#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/gpgs/AchievementGpgs.h"
#include "platform/gpgs/GpgsJsonReading.h"
#include "platform/gpgs/SocialGpgs.h"

namespace Modules::Gpgs {

namespace {

using Bridge = XUAndroidJavaSingletone<SocialGpgs::XUSocialGPGS>;
using Achievements = std::vector<std::shared_ptr<AchievementGpgs>>;

// None for an empty text, the JSON null or an empty list; unreadable text is logged and gives none too.
std::optional<Achievements> ReadAchievements(const std::string& text, const std::shared_ptr<ISocialGpgs>& facade) {
    // Checked before parsing because nlohmann::json::parse throws on an empty text, which would
    // then be logged as unreadable although an empty reply is expected.
    if (text.empty()) return std::nullopt;
    auto read = Detail::ReadGuarded("the achievements reply", [&]() -> std::optional<Achievements> {
        auto json = nlohmann::json::parse(text);
        // Null is let through ahead of RequireList, so it gives none quietly. ReadScores has no
        // such step, and a null list is logged there.
        if (json.is_null()) return std::nullopt;
        Detail::RequireList(json);
        Achievements made;
        // An exception from a single record leaves the lambda before made is returned, so the
        // caller gets the whole list or none of it, not the records read so far.
        for (const auto& record : json)
            made.push_back(std::make_shared<AchievementGpgs>(record.get<NativeAchievement>(), facade));
        if (made.empty()) return std::nullopt;
        return made;
    });
    // Two layers of optional are flattened here: the outer is none when reading failed, the inner
    // when the reply was null or an empty list. The caller can't tell these apart.
    return read ? std::move(*read) : std::nullopt;
}

}  // namespace

std::shared_ptr<Engine::IAchievement> SocialGpgs::CreateAchievement() {
    return std::make_shared<AchievementGpgs>(shared_from_this());
}

void SocialGpgs::ReportProgress(const std::string& achievementID, double progress,
                                Core::Delegate<void(bool)> callback) {
    // The comparison is exact: 99.9, 100.5 and NaN all answer false. That answer runs on the
    // caller's thread before this returns, while Java's answer to an unlock comes later on its own
    // thread.
    if (progress != 100.0) {
        if (callback) callback(false);
        return;
    }
    auto proxy = XUAndroidJavaCallback::ProxyCallback(std::move(callback), -1.0f);
    Bridge::CallStatic(UnlockAchievementMethodName, {achievementID, proxy});
}

// T is deduced from the callback's type, so both list members share this one Java request. The
// body is in a source file, so a caller elsewhere could not instantiate it.
template <class T>
void SocialGpgs::ListAchievementsAs(Core::Delegate<void(Engine::SocialArray<T>)> callback) {
    if (!callback) return;
    // The reply may come after the caller has dropped the facade. This strong reference, copied
    // into deliver, keeps it alive until then and is also handed to each achievement made.
    std::shared_ptr<ISocialGpgs> self = shared_from_this();
    auto deliver = [self, callback](std::string text) {
        auto read = ReadAchievements(text, self);
        if (!read) {
            callback(std::nullopt);
            return;
        }
        // The range constructor converts each pointer to its interface T; the achievement objects
        // themselves are shared, not copied.
        callback(std::vector<std::shared_ptr<T>>(read->begin(), read->end()));
    };
    auto proxy = XUAndroidJavaCallback::ProxyCallback(Core::Delegate<void(std::string)>(deliver), -1.0f);
    Bridge::CallStatic(LoadAchievementsMethodName, {proxy});
}

void SocialGpgs::LoadAchievementDescriptions(
    Core::Delegate<void(Engine::SocialArray<Engine::IAchievementDescription>)> callback) {
    ListAchievementsAs(std::move(callback));
}

void SocialGpgs::LoadAchievements(Core::Delegate<void(Engine::SocialArray<Engine::IAchievement>)> callback) {
    ListAchievementsAs(std::move(callback));
}

void SocialGpgs::ShowAchievementsUI() { Bridge::CallStatic(ShowAchievementsUiMethodName); }

}  // namespace Modules::Gpgs
