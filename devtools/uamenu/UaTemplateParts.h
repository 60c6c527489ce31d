// The toolkit elements the UA menu's templates are laid out from: stretched rectangles, panels, labels, buttons,
// sliders, input fields, dropdowns and the standard row every widget view sits on.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace UaMenu::V2::Parts {

inline const Engine::Color PanelColor(0.12f, 0.13f, 0.16f, 0.92f);
inline const Engine::Color RowColor(0.2f, 0.22f, 0.27f, 1.0f);
inline const Engine::Color ControlColor(0.32f, 0.36f, 0.44f, 1.0f);
inline const Engine::Color AccentColor(0.28f, 0.62f, 0.95f, 1.0f);
inline const Engine::Color TextColor(0.93f, 0.94f, 0.96f, 1.0f);
inline constexpr float RowHeight = 110.0f;

// A child of parent covering the fraction anchorMin … anchorMax of it, inset by inset pixels on every side.
Engine::Ref<Engine::RectTransform> Stretch(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, float inset = 0.0f);
Engine::Ref<Engine::UI::Image> Fill(const Engine::Ref<Engine::RectTransform>& rect, Engine::Color color);
Engine::Ref<Engine::UI::Text> Caption(const Engine::Ref<Engine::RectTransform>& rect, const std::string& text,
                                      int size = 38, Engine::TextAnchor anchor = Engine::TextAnchor::MiddleLeft);
// The root of a widget view: a row of RowHeight (or height) with its label on the left third.
Engine::Ref<Engine::GameObject> Row(const std::string& name, Engine::Ref<Engine::UI::Text>& label,
                                    float height = RowHeight);
Engine::Ref<Engine::UI::Button> MakeButton(const Engine::Ref<Engine::RectTransform>& rect, const std::string& caption,
                                           Engine::Ref<Engine::UI::Text>* text = nullptr,
                                           Engine::Color color = ControlColor);
Engine::Ref<Engine::UI::Slider> MakeSlider(const Engine::Ref<Engine::RectTransform>& rect,
                                           Engine::Color fill = AccentColor);
Engine::Ref<Engine::UI::InputField> MakeInput(const Engine::Ref<Engine::RectTransform>& rect,
                                              Engine::Ref<Engine::UI::Text>* placeholder = nullptr);
Engine::Ref<Engine::UI::Dropdown> MakeDropdown(const Engine::Ref<Engine::RectTransform>& rect);
// A check box with a child text, off.
Engine::Ref<Engine::UI::Toggle> MakeToggle(const Engine::Ref<Engine::RectTransform>& rect, const std::string& caption);

}  // namespace UaMenu::V2::Parts
