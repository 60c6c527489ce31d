// The two UA hooks that wait for the game's start-up: while enabled they listen to GameManager::OnInitialized;
// from that moment they follow the UA settings (a hook enabled later stays passive until the next update).
#pragma once

#include "core/events/Event.h"
#include "devtools/ua/UaSettingsHook.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

class GameManager;

class UaStartUpHook : public UaSettingsHook {
public:
    UaStartUpHook() = default;
    UaStartUpHook(const UaStartUpHook& original) : UaSettingsHook(original) {}

protected:
    void OnEnable() override;
    void OnDisable() override { initialized.Reset(); }
    // Once the game reports initialised, after the hook has started following the settings.
    virtual void OnGameInitialized(UaService& service) = 0;

private:
    Core::ScopedSubscription initialized;
};

// On the café camera: the café colour override paints a plain background and leaves only the "Result" layer (and
// "Character" while customers show on the background).
class UaCameraBackgroundColor : public UaStartUpHook {
protected:
    void OnGameInitialized(UaService& service) override;
    void OnSettingsChanged(UaService& service) override;

private:
    Engine::Ref<Engine::Camera> targetCamera;
    Engine::Color colorBackup;
    int cullingMaskBackup = 0;
};

// On the interface canvas: shows it exactly while the UA interface switch ("Ua_IsGuiEnabled") is on.
class UaGuiRootSwitch : public UaStartUpHook {
public:
    Engine::Ref<Engine::Canvas> guiRoot;  // set in the scene

protected:
    void OnGameInitialized(UaService& service) override { OnSettingsChanged(service); }
    void OnSettingsChanged(UaService& service) override;
};
