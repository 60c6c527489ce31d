// Dropdown values, the caption, and the list built from the template while it is open.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/loop/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

namespace {

// Over everything else on screen, so the list and its blocker take the pointer first.
constexpr int kListSortingOrder = 30000;
constexpr int kBlockerSortingOrder = kListSortingOrder - 1;

// The names from ancestor down to descendant ("" for the ancestor itself); false when it is not below it.
bool RelativePath(const Transform& ancestor, const Transform& descendant, std::string& path) {
    path.clear();
    // Climbs from the descendant and puts each name in front: "Label", then "Row/Label". When the
    // ancestor is never met, path is left holding names up to the top, so callers must check the
    // result before using it.
    for (const Transform* at = &descendant; at; at = at->parent().Get()) {
        if (at == &ancestor) return true;
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return false;
}

// Finds in a copied row the counterpart of a label or picture known from the template. An empty
// path means the component sits on the row's root object itself.
template <class T>
Ref<T> FindAt(const Ref<GameObject>& root, bool found, const std::string& path) {
    if (!found) return {};
    if (path.empty()) return root->GetComponent<T>();
    const Ref<Transform> below = root->transform()->Find(path);
    return below ? below->GetComponent<T>() : Ref<T>();
}

// Reuses a canvas the object already has. Overriding the sorting gives it its own place in the
// drawing order instead of its parent canvas's list.
void DrawOnTop(const Ref<GameObject>& object, int sortingOrder) {
    auto canvas = object->GetComponent<Canvas>();
    if (!canvas) canvas = object->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

}  // namespace

// The copy shares the template and caption references but starts without a list, a blocker or
// listeners.
Dropdown::Dropdown(const Dropdown& original)
    : Selectable(original),
      choices(original.choices),
      chosen(original.chosen),
      listTemplate(original.listTemplate),
      caption(original.caption),
      captionPicture(original.captionPicture),
      itemLabel(original.itemLabel),
      itemPicture(original.itemPicture) {}

void Dropdown::SetOptions(std::vector<OptionData> value) {
    choices = std::move(value);
    // With no options there is no valid range to clamp into, so the index is left alone and the
    // caption is shown empty.
    if (!choices.empty()) chosen = std::clamp(chosen, 0, static_cast<int>(choices.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) choices.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    choices.insert(choices.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    choices.clear();
    chosen = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // Equality is tested before clamping: with three options and index 2 chosen, a value of 7
    // passes, is clamped to 2 and still notifies.
    if (value == chosen || choices.empty()) return;
    chosen = std::clamp(value, 0, static_cast<int>(choices.size()) - 1);
    RefreshShownValue();
    if (notify) changed.Invoke(chosen);
}

void Dropdown::SetCaptionText(Ref<Text> value) {
    caption = std::move(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Ref<Image> value) {
    captionPicture = std::move(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    static const OptionData none;
    // The index is limited here as well, because it can exceed the options: replacing them with
    // none keeps the old index, and adding a few afterwards does not clamp it. The empty option
    // blanks the text and hides the picture.
    const OptionData& shown =
        choices.empty() || chosen < 0 ? none : choices[static_cast<size_t>(std::min<int>(chosen, choices.size() - 1))];
    if (Text* label = caption.Get()) label->SetText(shown.text);
    if (Image* picture = captionPicture.Get()) {
        picture->SetSprite(shown.image);
        picture->SetEnabled(static_cast<bool>(shown.image));
    }
}

void Dropdown::OnPointerClick(EventSystems::PointerEventData& eventData) {
    if (eventData.button != EventSystems::PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    // An open list also stops here, so a second call cannot build another one and lose track of
    // the first.
    if (!IsActive() || !IsInteractable() || list) return;
    const RectTransform* shape = listTemplate.Get();
    if (!shape) {
        Debug::LogError(
            "The dropdown template is not assigned. The template needs to be assigned and must have a "
            "child GameObject with a Toggle component serving as the item.",
            Ref<Object>(this));
        return;
    }
    // The flag makes the search include inactive objects, as the template normally is one. The
    // search may also return a toggle on the template itself, which the next check rejects because
    // the item has to be a child.
    const Ref<Toggle> item = shape->gameObject()->GetComponentInChildren<Toggle>(true);
    if (!item || item->gameObject() == shape->gameObject()) {
        Debug::LogError(
            "The dropdown template is not valid. The template must have a child GameObject with a "
            "Toggle component serving as the item.",
            Ref<Object>(this));
        return;
    }
    std::string textPath;
    std::string imagePath;
    // The paths are measured in the template, since each row is a copy with its own label and
    // picture, which can only be found by their place below the row.
    const bool hasText = itemLabel && RelativePath(*item->transform(), *itemLabel->transform(), textPath);
    const bool hasImage = itemPicture && RelativePath(*item->transform(), *itemPicture->transform(), imagePath);

    // Copied under the template's own parent, so it opens where the template is laid out.
    list = Instantiate(shape->gameObject(), shape->transform()->parent());
    list->SetName("Dropdown List");
    list->SetActive(true);
    DrawOnTop(list, kListSortingOrder);
    // Looked up in the copy, so that the rows are added there and the template stays as it was for
    // the next opening.
    const Ref<Toggle> prototype = list->GetComponentInChildren<Toggle>(true);
    const Ref<RectTransform> prototypeRect = prototype->rectTransform();
    const Ref<Transform> rows = prototype->transform()->parent();
    const float rowHeight = prototypeRect->rect().height;
    const Vector2 firstPlace = prototypeRect->anchoredPosition();
    for (size_t i = 0; i < choices.size(); ++i) {
        const Ref<GameObject> row = Instantiate(prototype->gameObject(), rows);
        row->SetName("Item " + std::to_string(i) + ": " + choices[i].text);
        row->SetActive(true);
        if (auto label = FindAt<Text>(row, hasText, textPath)) label->SetText(choices[i].text);
        if (auto picture = FindAt<Image>(row, hasImage, imagePath)) {
            picture->SetSprite(choices[i].image);
            picture->SetEnabled(static_cast<bool>(choices[i].image));
        }
        // Rows go downwards from the prototype's place: with a height of 20 and a first y of -10,
        // row 2 sits at -50.
        row->GetComponent<RectTransform>()->SetAnchoredPosition(firstPlace -
                                                                Vector2(0.0f, rowHeight * static_cast<float>(i)));
        const Ref<Toggle> toggle = row->GetComponent<Toggle>();
        // Set without notifying and before the listener is added, so that opening the list does
        // not count as choosing.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == chosen);
        const int index = static_cast<int>(i);
        // The toggle's new state is ignored: tapping the row already chosen switches it off, yet
        // that still selects it and closes the list.
        toggle->onValueChanged().AddListener([this, index](bool) { OnSelectItem(index); });
    }
    // Hidden only after the loop, because it is the source of every row.
    prototype->gameObject()->SetActive(false);
    // The rows' container grows by the rows beyond the one the template holds.
    if (auto container = rows ? rows->GetComponent<RectTransform>() : Ref<RectTransform>()) {
        // Five options with 20-high rows add 80. The lower bound of 1 keeps an empty list at 0,
        // where the unsigned subtraction would otherwise wrap around.
        const float extra = rowHeight * static_cast<float>(std::max<size_t>(choices.size(), 1) - 1);
        container->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, container->rect().height + extra);
    }
    blocker = CreateBlocker();
}

// Covers the whole root canvas, not just the nearest one, so that a tap anywhere outside the list
// lands on it. Without a canvas above, there is no blocker and the result is empty.
Ref<GameObject> Dropdown::CreateBlocker() {
    const Ref<Canvas> parentCanvas = GetComponentInParent<Canvas>();
    const Ref<Canvas> root = parentCanvas ? parentCanvas->rootCanvas() : Ref<Canvas>();
    if (!root) return {};
    auto object = GameObject::Create("Blocker");
    auto rect = RectTransform::Of(object);
    rect->transform()->SetParent(root->transform(), false);
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
    rect->SetAnchoredPosition(Vector2::zero);
    DrawOnTop(object, kBlockerSortingOrder);
    // Invisible, but it gives the button a graphic for the pointer to hit.
    object->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    object->AddComponent<Button>()->onClick().AddListener([this] { Hide(); });
    return object;
}

void Dropdown::Hide() {
    // Hidden at once so nothing hits them, freed at the frame's end (a row's own listener may be closing it).
    for (Ref<GameObject>* part : {&list, &blocker}) {
        if (*part) {
            (*part)->SetActive(false);
            Object::Destroy(Ref<Object>(part->Get()));
        }
        // Cleared right away, so IsExpanded is false and Show can open a new list before the old
        // objects are freed.
        part->Reset();
    }
}

void Dropdown::OnSelectItem(int index) {
    // The value is set first, so its listeners run while the list still counts as open. Choosing
    // the current value notifies nobody but closes the list all the same.
    SetValue(index);
    Hide();
}

}  // namespace Engine::UI
