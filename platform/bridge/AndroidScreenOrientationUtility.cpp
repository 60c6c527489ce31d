// The class handles are scoped, so the player class is released however the calls end.
#include "platform/bridge/AndroidScreenOrientationUtility.h"

#include "android/java/JavaClassHandle.h"
#include "android/java/JavaInstance.h"

namespace Modules::General {

bool AndroidScreenOrientationUtility::AllowAutoRotation() {
    Android::JavaClassHandle player(PlayerClassName);
    const auto activity = player->GetStaticField("currentActivity", "Landroid/app/Activity;").AsObject();
    const Android::JavaValue resolver =
        Android::CallMethod(activity, "getContentResolver", {}, "Landroid/content/ContentResolver;");
    Android::JavaClassHandle settings(SettingsSystemClassName);
    return settings->CallStatic("getInt", {resolver, AccelerometerRotationSetting}, "I").AsInt() == 1;
}

}  // namespace Modules::General
