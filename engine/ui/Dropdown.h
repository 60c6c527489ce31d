// A choice among options: the caption shows the chosen option; a click opens a list built from the template
// (an inactive child holding a toggle that serves as the item, with itemText / itemImage inside it), one item
// per option, drawn above everything with a blocker behind it that closes the list when tapped elsewhere.
// Choosing an item sets the value and closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class Dropdown : public Selectable, public EventSystems::IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };
    using DropdownEvent = Events::ListenerEvent<int>;

    Dropdown() = default;
    // A copy has no list open.
    Dropdown(const Dropdown& original);

    const std::vector<OptionData>& options() const noexcept { return choices; }
    // Replaces the options; the value stays (clamped when the list got shorter) and the caption is refreshed.
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    // No options, value 0.
    void ClearOptions();

    // The chosen option's index; 0 by default. Setting it with no options, or to the value it has, does nothing;
    // otherwise it is clamped into the options and onValueChanged follows.
    int value() const noexcept { return chosen; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option in the caption text and image (the image hidden without a sprite).
    void RefreshShownValue();

    Ref<RectTransform> templateRect() const { return listTemplate; }
    void SetTemplate(Ref<RectTransform> value) { listTemplate = std::move(value); }
    Ref<Text> captionText() const { return caption; }
    void SetCaptionText(Ref<Text> value);
    Ref<Image> captionImage() const { return captionPicture; }
    void SetCaptionImage(Ref<Image> value);
    Ref<Text> itemText() const { return itemLabel; }
    void SetItemText(Ref<Text> value) { itemLabel = std::move(value); }
    Ref<Image> itemImage() const { return itemPicture; }
    void SetItemImage(Ref<Image> value) { itemPicture = std::move(value); }

    // Opens the list (when active, interactable and not open already); a missing or invalid template is an
    // error in the log and opens nothing.
    void Show();
    // Closes the list at once.
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    // The open list, none when closed.
    Ref<GameObject> listObject() const { return list; }

    DropdownEvent& onValueChanged() noexcept { return changed; }

    void OnPointerClick(EventSystems::PointerEventData& eventData) override;

protected:
    void OnControlDisable() override { Hide(); }

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);
    Ref<GameObject> CreateBlocker();

    std::vector<OptionData> choices;
    int chosen = 0;
    Ref<RectTransform> listTemplate;
    Ref<Text> caption;
    Ref<Image> captionPicture;
    Ref<Text> itemLabel;
    Ref<Image> itemPicture;
    Ref<GameObject> list;
    Ref<GameObject> blocker;
    DropdownEvent changed;
};

}  // namespace Engine::UI
