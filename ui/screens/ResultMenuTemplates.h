// The templates of the result screen, the menu and the screens they lead to, registered under their screen
// paths at start-up, with the interface pieces they are built from.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/kit/AdsButtonInternetChecker.h"
#include "ui/kit/ButtonNoThanks.h"

namespace ResultMenuTemplates {

// Every template of these screens.
void Register();

// The flying star icon's template path.
inline constexpr const char* FlyingStarPath = "Templates/Gui/Result/Gui_Result_flying_star";

// A screen root stretched over its parent.
Engine::Ref<Engine::GameObject> ScreenRoot(const std::string& name);
// The same over a back of the colour that takes the taps meant for the screens below.
Engine::Ref<Engine::GameObject> ScreenRoot(const std::string& name, Engine::Color back);
// A coloured rectangle of that size at position from its parent's centre.
Engine::Ref<Engine::UI::Image> Panel(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                     Engine::Vector2 size, Engine::Color color,
                                     Engine::Vector2 position = Engine::Vector2::zero);
// A centred label of that size.
Engine::Ref<Engine::UI::Text> Caption(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                      const std::string& text, Engine::Vector2 size, Engine::Vector2 position,
                                      int fontSize, Engine::Color color);
// A button panel with its label.
Engine::Ref<Engine::UI::Button> LabelledButton(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                               const std::string& text, Engine::Vector2 size, Engine::Vector2 position,
                                               Engine::Color color);
// A square image of the sprite, keeping its proportions.
Engine::Ref<Engine::UI::Image> Icon(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                    Engine::Ref<Engine::Sprite> sprite, float side, Engine::Vector2 position);
// The faint "No, thanks" button of a reward offer, hidden until the offer asks for it.
Engine::Ref<ButtonNoThanks> NoThanksButton(const Engine::Ref<Engine::GameObject>& parent, Engine::Vector2 position);
// A looping back-and-forth by the amount, played when asked.
Engine::Ref<Engine::TweenAnimation> Swing(const Engine::Ref<Engine::GameObject>& object,
                                          Engine::TweenAnimation::AnimationType type, Engine::Vector3 by,
                                          float duration);
// A green rewarded-video button under parent with its online mark and, in its place, the grey downloading look
// with a countdown; the waiting-state checker goes on holder.
struct VideoButtonParts {
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<AdsButtonInternetChecker> checker;
};
VideoButtonParts WaitingVideoButton(const Engine::Ref<Engine::GameObject>& holder,
                                    const Engine::Ref<Engine::GameObject>& parent, Engine::Vector2 size,
                                    Engine::Vector2 position);
// The flying star icon and the confetti of an arriving star, which the result screen instantiates.
Engine::Ref<Engine::GameObject> BuildFlyingStar();
Engine::Ref<Engine::GameObject> BuildStarsConfetti();
// A five-pointed star of the colour, for the star items, the flying star and the counters.
Engine::Ref<Engine::Sprite> StarSprite(Engine::Color color);
// A round gold coin with a darker rim, for the money counter and its flying icons.
Engine::Ref<Engine::Sprite> CoinSprite();
// A soft white disc fading out to its rim, tinted by the image's colour: the templates' glows.
Engine::Ref<Engine::Sprite> GlowSprite();
// A full-screen dark back, the title and a close button that runs onClose: the look of a screen whose content
// comes later, so the game never stops on it.
Engine::Ref<Engine::GameObject> StandInScreen(const std::string& name, const std::string& title,
                                              const std::function<void()>& onClose);

}  // namespace ResultMenuTemplates
