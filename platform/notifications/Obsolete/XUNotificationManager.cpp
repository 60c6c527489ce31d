// The older notification calls, through the bridge's bound Java class.
#include "platform/notifications/Obsolete/XUNotificationManager.h"

#include "framework/helpers/Color32Extension.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/notifications/Obsolete/XUNotificationSettings.h"

namespace Modules::Notification::Obsolete {

namespace {

using Bridge = XUAndroidJavaSingletone<XUNotificationManager>;

// Passes older-style notification calls to static methods of a bound Java class. Init copies
// texture names and colours from the settings asset into static fields, and each schedule call
// sends those fields along with the record's own values. Init therefore has to come before
// scheduling, and a later change in the settings reaches Java only after another Init.
std::optional<std::string> NameOf(const Engine::Ref<Engine::Texture2D>& texture) {
    if (auto* set = texture.Get()) return set->name();
    return std::nullopt;
}

// Keeps unset and empty apart: an unset text becomes a default JavaValue, an empty one is still
// passed as a string.
Android::JavaValue Text(const std::optional<std::string>& text) {
    return text ? Android::JavaValue(*text) : Android::JavaValue();
}

}  // namespace

// Until Init runs, the three names are unset and both colours are 0, and a schedule call would
// send them like that.
std::optional<std::string> XUNotificationManager::notificationIconTextureName;
std::optional<std::string> XUNotificationManager::viewIconTextureName;
std::optional<std::string> XUNotificationManager::viewBackgroundTextureName;
int32_t XUNotificationManager::titleColor = 0;
int32_t XUNotificationManager::descriptionColor = 0;

void XUNotificationManager::Init() {
    auto settings = XUNotificationSettings::Instance();
    notificationIconTextureName = NameOf(settings->NotificationIconTexture());
    viewIconTextureName = NameOf(settings->ViewIconTexture());
    viewBackgroundTextureName = NameOf(settings->ViewBackgroundTexture());
    // The colour is packed into a signed 32-bit value, so opaque colours come out negative: opaque
    // red, 0xFFFF0000, is -65536.
    titleColor = General::Color32Extension::ToInt(settings->TitleColor());
    descriptionColor = General::Color32Extension::ToInt(settings->DescriptionColor());
    Bridge::CallStatic(MethodInit);
}

// The Java method receives its arguments by position. Several neighbours share a type, so swapping
// two of them would still compile and only show up as wrong content. No date rule is applied here.
void XUNotificationManager::ScheduleLocalNotification(const NotificationData& data) {
    // The invariant general form: the Java side reads it with one fixed pattern, whatever the phone's language.
    Bridge::CallStatic(
        MethodScheduleLocalNotification,
        {Text(data.Key), Text(data.Id), Text(notificationIconTextureName), Text(viewIconTextureName),
         Text(viewBackgroundTextureName), Text(data.Title), titleColor, Text(data.Description), descriptionColor,
         data.FireDate.ToString("G"), data.DaysRepeat, Text(data.CustomViewFactoryClassName)});
}

void XUNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId, const std::string& title,
                                                      const std::string& description, Core::DateTime fireDate,
                                                      int32_t daysRepeat) {
    // Filled directly, without the builder, so empty texts pass unchecked. The custom view
    // factory's class name stays unset.
    NotificationData data;
    data.Key = notificationKey;
    data.Id = notificationId;
    data.Title = title;
    data.Description = description;
    data.FireDate = fireDate;
    data.DaysRepeat = daysRepeat;
    ScheduleLocalNotification(data);
}

void XUNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
    // Takes the key, not the id: the two are separate values in each schedule call.
    Bridge::CallStatic(MethodCancelAllLocalNotificationWithKey, {notificationKey});
}

// The fields are static and outlive a test, so values kept by one Init would otherwise show up in
// the next test.
void XUNotificationManager::ResetForTests() {
    notificationIconTextureName.reset();
    viewIconTextureName.reset();
    viewBackgroundTextureName.reset();
    titleColor = 0;
    descriptionColor = 0;
    Bridge::ResetForTests();
}

}  // namespace Modules::Notification::Obsolete
