// The rate-us timing rule and the player's answer.
#include "game/progress/RateUsService.h"

#include "engine/loop/Application.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/flow/Data.h"
#include "game/progress/PlayerDataService.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"
#include "ui/screens/ScreenService.h"

using Modules::General::CustomPlayerPrefs;

// Limits how often the rating question appears, using two saved values: the level of the last ask
// and a flag that RateApp and SendFeedback both set. TryShowRateUs checks the flag and CanShow,
// opens the popup, then saves the level, which the next CanShow measures from.
RateUsService::RateUsService(PlayerDataService& playerData, ScreenService& screenService)
    : playerData(playerData), screenService(screenService) {}

// Ignores whether the player has already rated; only TryShowRateUs combines the two checks.
bool RateUsService::CanShow() const {
    auto settings = Data::RateUs();
    if (!settings || !settings->IsRateUsEnabled()) return false;
    const int level = CurrentLevel();
    const int last = CustomPlayerPrefs::GetInt(LastShowRateUsOnLevelKey, 0);
    if (last == 0 && level >= settings->FirstLevelToShowAfter()) return true;
    // After an ask at level 3 with a delay of 7, 10 < level first holds at level 11. The sum is
    // widened so that a large delay cannot overflow.
    return static_cast<long long>(last) + settings->LevelsShowDelay() < level;
}

bool RateUsService::TryShowRateUs() {
    if (WasRated() || !CanShow()) return false;
    auto screen = screenService.ShowScreen(ScreenType::RateUs);
    if (auto popup = screen.As<RateUsFeedbackPopupScreen>()) popup->SetRateState(true);
    CustomPlayerPrefs::SetInt(LastShowRateUsOnLevelKey, CurrentLevel());
    return true;
}

bool RateUsService::WasRated() const { return CustomPlayerPrefs::GetBool(WasRatedKey, false); }

int RateUsService::CurrentLevel() const { return playerData.CurrentLevelIndex(); }

void RateUsService::RateApp() {
    Engine::Application::OpenURL(StoreAddress());
    CustomPlayerPrefs::SetBool(WasRatedKey, true);
}

void RateUsService::SendFeedback(const std::string&) { CustomPlayerPrefs::SetBool(WasRatedKey, true); }

std::string RateUsService::StoreAddress() const {
    auto settings = Data::RateUs();
    return (settings ? settings->StoreHost() : std::string(RateUsData::DefaultStoreHost)) + StorePagePath;
}
