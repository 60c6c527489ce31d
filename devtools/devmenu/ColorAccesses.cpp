// Each access tests the object's kind first, so a scheme pointed at the wrong object changes nothing.
#include "devtools/devmenu/ColorAccesses.h"

#include "engine/render/AdvancedText.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"

namespace {

// Reads and writes colours on engine objects whose kind is known only at run time. The one-colour
// kinds share SingleColorAccess, which checks the target and turns lists into single colours,
// while each subclass supplies a Read and a Write built on a dynamic cast. The line renderer
// handles its two colours and gradient itself and finds its object through As. Liveness is tested
// before any cast, and a null, destroyed or wrong target is left unchanged.
template <class T>
T* As(Engine::Object* target) {
    return target && Engine::Detail::IsAlive(*target) ? dynamic_cast<T*>(target) : nullptr;
}

}  // namespace

// A null list changes nothing, while an empty one still writes a colour. Colours after the first
// are ignored.
void SingleColorAccess::SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) {
    if (!target || !colors || !Engine::Detail::IsAlive(*target)) return;
    Write(*target, colors->empty() ? Engine::Color(0, 0, 0, 0) : colors->front());
}

// No value means the colour could not be read, which callers can tell apart from a real
// transparent black.
std::optional<std::vector<Engine::Color>> SingleColorAccess::GetColor(Engine::Object* target) {
    if (!target || !Engine::Detail::IsAlive(*target)) return std::nullopt;
    auto color = Read(*target);
    if (!color) return std::nullopt;
    return std::vector<Engine::Color>{*color};
}

bool UiImageColorAccess::Write(Engine::Object& target, Engine::Color color) const {
    auto* image = dynamic_cast<Engine::UI::Image*>(&target);
    if (image) image->SetColor(color);
    // The pointer converts to bool: true only when the cast succeeded and the colour was written.
    return image;
}

std::optional<Engine::Color> UiImageColorAccess::Read(Engine::Object& target) const {
    auto* image = dynamic_cast<Engine::UI::Image*>(&target);
    return image ? std::optional(image->color()) : std::nullopt;
}

bool TextMeshColorAccess::Write(Engine::Object& target, Engine::Color color) const {
    auto* text = dynamic_cast<Engine::TextMesh*>(&target);
    if (text) text->color = color;
    return text;
}

std::optional<Engine::Color> TextMeshColorAccess::Read(Engine::Object& target) const {
    auto* text = dynamic_cast<Engine::TextMesh*>(&target);
    return text ? std::optional(text->color) : std::nullopt;
}

bool AdvancedTextColorAccess::Write(Engine::Object& target, Engine::Color color) const {
    auto* text = dynamic_cast<Engine::AdvancedText*>(&target);
    if (text) text->SetColor(color);
    return text;
}

std::optional<Engine::Color> AdvancedTextColorAccess::Read(Engine::Object& target) const {
    auto* text = dynamic_cast<Engine::AdvancedText*>(&target);
    return text ? std::optional(text->color()) : std::nullopt;
}

// Unlike the one-colour kinds, an empty list leaves the line as it is. Of three colours, the first
// two are used and the third is ignored.
void LineRendererColorAccess::SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) {
    auto* line = As<Engine::LineRenderer>(target);
    if (!line || !colors) return;
    if (!colors->empty()) line->startColor = (*colors)[0];
    if (colors->size() >= 2) line->endColor = (*colors)[1];
}

std::optional<std::vector<Engine::Color>> LineRendererColorAccess::GetColor(Engine::Object* target) {
    auto* line = As<Engine::LineRenderer>(target);
    if (!line) return std::nullopt;
    // Start then end, the order SetColor takes, so the result can be passed straight back to
    // restore both.
    return std::vector<Engine::Color>{line->startColor, line->endColor};
}

void LineRendererColorAccess::SetGradient(Engine::Object* target, const Engine::Gradient* gradient) {
    auto* line = As<Engine::LineRenderer>(target);
    if (line && gradient) line->colorGradient = *gradient;
}

std::optional<Engine::Gradient> LineRendererColorAccess::GetGradient(Engine::Object* target) {
    auto* line = As<Engine::LineRenderer>(target);
    return line ? std::optional(line->colorGradient) : std::nullopt;
}
