// Flying currency icons into the counter.
#include "ui/kit/CurrencyUpdatorVisual.h"

#include <string>

#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"

// Shows a gain as icons flying to the counter instead of a count. SetActualValue leaves losses,
// unchanged values and forced updates to the base and hands a gain to Fly, which gathers the paths
// built by IconFlight into one sequence. Fly does not touch the label until that sequence
// completes, and then shows the saved value.
CurrencyUpdatorVisual::CurrencyUpdatorVisual(const CurrencyUpdatorVisual& original)
    : CurrencyUpdator(original),
      visualCurrencyAppearRoot(original.visualCurrencyAppearRoot),
      flightRoot(original.flightRoot),
      visualMoneyTemplate(original.visualMoneyTemplate),
      isCountObjectsByCurrency(original.isCountObjectsByCurrency),
      countVisualMoney(original.countVisualMoney),
      appearDuration(original.appearDuration),
      flightDuration(original.flightDuration),
      radiusAppearMoney(original.radiusAppearMoney) {}

void CurrencyUpdatorVisual::SetActualValue(int value, bool isForced) {
    if (actualValue >= value || isForced) {
        CurrencyUpdator::SetActualValue(value, isForced);
        OnFlightEnd.Raise();
        return;
    }
    Fly(value - actualValue);
    // Taken over before the icons land, so the next gain is measured from here: 100 to 150 flies a
    // gain of 50, and a following 170 flies only 20.
    actualValue = value;
}

void CurrencyUpdatorVisual::Fly(int gain) {
    auto flight = Engine::Sequence::Create();
    flight.SetLink(Engine::Ref<CurrencyUpdatorVisual>(this));
    flight.AppendCallback([this] { OnFlightStart.Raise(); });
    // Counting by currency, a gain of 3 makes 3 icons; otherwise the number is the same for any
    // gain.
    const int icons = isCountObjectsByCurrency ? gain : countVisualMoney;
    for (int i = 0; i < icons; ++i) {
        auto icon = IconFlight();
        // Inserting at time 0 makes the icons move together. A missing template or appear root
        // gives an empty path, which is left out while the rest of the sequence is still built.
        if (icon) flight.Insert(0.0f, icon);
    }
    if (currencyType == CurrencyType::Star) {
        flight.InsertCallback(StarsSoundTime, [] {
            if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::StarsCollect));
        });
    } else if (currencyType == CurrencyType::Money) {
        flight.InsertCallback(flightDuration, [] {
            if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::Money));
        });
    }
    flight.OnComplete([this] {
        if (auto vibration = Services::Vibration()) vibration->PlayVibration(HapticType::LightImpact);
        // Reads the saved value, not the one this flight was started for, so overlapping flights
        // each show what is saved when they end.
        ShowValue(SavedValue());
        Bounce();
        OnFlightEnd.Raise();
    });
}

Engine::Sequence CurrencyUpdatorVisual::IconFlight() {
    if (!visualMoneyTemplate || !visualCurrencyAppearRoot) return {};
    auto icon = Engine::Instantiate(visualMoneyTemplate, GameRoots::GuiRoot());
    icon->SetActive(true);  // a template kept in the scene waits inactive
    auto place = icon->transform();
    const Engine::Vector3 appear = visualCurrencyAppearRoot->position();
    place->SetPosition(appear);
    place->SetLocalScale(Engine::Vector3::zero);
    // A random point within radiusAppearMoney of the appear root, so the icons fan out instead of
    // moving as one.
    const Engine::Vector3 spread = appear + Engine::Random::insideUnitSphere() * radiusAppearMoney;
    const Engine::Vector3 arrival = flightRoot ? flightRoot->position() : appear;
    auto path = Engine::Sequence::Create();
    // Growing and spreading run side by side, then the flight follows: with the default durations
    // an icon arrives after 0.5 + 0.5 = 1 second and is destroyed.
    path.Append(Engine::TransformTweens::Scale(place, 1.0f, appearDuration).SetEase(Engine::Ease::OutQuart))
        .Join(Engine::TransformTweens::Move(place, spread, appearDuration).SetEase(Engine::Ease::OutQuart))
        .Append(Engine::TransformTweens::Move(place, arrival, flightDuration).SetEase(Engine::Ease::OutQuart))
        .AppendCallback([icon] {
            if (icon) Engine::Object::Destroy(icon);
        });
    return path;
}
