// The UA colour hooks on café renderers, character renderers and interface graphics: each backs its object's own
// look up once, paints the custom colour over it while that override is on, and puts the backup back when the
// override goes off or the hook is destroyed.
#pragma once

#include "devtools/ua/UaSettingsHook.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

// The café surfaces a UA colour can replace.
enum class CafeObjectType { None = 0, Wall = 1, Street = 2, Floor = 3, Ceiling = 4 };

// On a café renderer: "_MainColor" takes the colour of its type and "_MainTex" is cleared while it is on.
class UaCafeObjectColor : public UaSettingsHook {
public:
    static constexpr const char* ColorProperty = "_MainColor";
    static constexpr const char* TextureProperty = "_MainTex";

    CafeObjectType cafeObjectType = CafeObjectType::None;  // set in the scene

protected:
    void Awake() override;
    void OnSettingsChanged(UaService& service) override;
    void OnDestroy() override;

private:
    void Apply(const UaService& service, bool restoreWhenOff);

    Engine::Ref<Engine::Material> material;
    Engine::Color colorBackup;
    Engine::Ref<Engine::Texture> textureBackup;
};

// On a character renderer: "_MainColor" takes the character colour while it is on.
class UaCharacterBabyColor : public UaSettingsHook {
protected:
    void Awake() override;
    void OnSettingsChanged(UaService& service) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Material> material;
    Engine::Color colorBackup;
};

// On an interface graphic: its colour is the interface-graphic colour while it is on.
class UaGraphicColor : public UaSettingsHook {
protected:
    void Awake() override;
    void OnSettingsChanged(UaService& service) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Graphic> graphic;
    Engine::Color colorBackup;
};
