// A flat list of properties: kernels read a handful of them once per blit, so a linear search beats a map.
#include "engine/render/MaterialPropertyBag.h"

#include "engine/render/Texture.h"

namespace Engine {

// Every setter goes through Slot, which finds the entry for an id or appends one, so an id occurs
// at most once. Every getter goes through Find and then checks the entry's kind before reading the
// matching field. Fields of other kinds may hold leftovers from earlier use, which is why the kind
// must be tested first. The reference Slot returns is for immediate use: a later append can move
// the entries.
MaterialPropertyBag::Entry& MaterialPropertyBag::Slot(int id, ShaderPropertyType type) {
    for (Entry& entry : values) {
        if (entry.id == id) {
            if (entry.type != type) {
                entry.type = type;
                // Only the texture reference is let go on a change of kind; old numbers and arrays
                // stay behind, hidden by the new type.
                entry.texture.Reset();
            }
            return entry;
        }
    }
    Entry& entry = values.emplace_back();
    entry.id = id;
    entry.type = type;
    return entry;
}

const MaterialPropertyBag::Entry* MaterialPropertyBag::Find(int id) const {
    for (const Entry& entry : values) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// Fills both number fields so that either getter can answer without converting: 2.7 reads back as
// 2 through GetInt, and -2.7 as -2.
void MaterialPropertyBag::SetFloat(int id, float value) {
    Entry& entry = Slot(id, ShaderPropertyType::Float);
    entry.number = value;
    entry.integer = static_cast<int>(value);
}

// The exact int is kept beside its float form, because a float cannot hold every int: 16777217
// reads as 16777216 through GetFloat but unchanged through GetInt.
void MaterialPropertyBag::SetInt(int id, int value) {
    Entry& entry = Slot(id, ShaderPropertyType::Int);
    entry.number = static_cast<float>(value);
    entry.integer = value;
}

void MaterialPropertyBag::SetVector(int id, Vector4 value) { Slot(id, ShaderPropertyType::Vector).vector = value; }

void MaterialPropertyBag::SetTexture(int id, Ref<Texture> value) {
    Slot(id, ShaderPropertyType::Texture).texture = std::move(value);
}

// An empty span still leaves an entry behind, so Has answers true while the getter returns an
// empty span.
void MaterialPropertyBag::SetFloatArray(int id, std::span<const float> values) {
    Slot(id, ShaderPropertyType::FloatArray).floats.assign(values.begin(), values.end());
}

void MaterialPropertyBag::SetVectorArray(int id, std::span<const Vector4> values) {
    Slot(id, ShaderPropertyType::VectorArray).vectors.assign(values.begin(), values.end());
}

float MaterialPropertyBag::GetFloat(int id) const {
    const Entry* entry = Find(id);
    if (!entry || (entry->type != ShaderPropertyType::Float && entry->type != ShaderPropertyType::Int)) return 0.0f;
    return entry->number;
}

int MaterialPropertyBag::GetInt(int id) const {
    const Entry* entry = Find(id);
    if (!entry || (entry->type != ShaderPropertyType::Float && entry->type != ShaderPropertyType::Int)) return 0;
    return entry->integer;
}

Vector4 MaterialPropertyBag::GetVector(int id) const {
    const Entry* entry = Find(id);
    return entry && entry->type == ShaderPropertyType::Vector ? entry->vector : Vector4::zero;
}

Ref<Texture> MaterialPropertyBag::GetTexture(int id) const {
    const Entry* entry = Find(id);
    // The last test turns a reference to a destroyed texture into an empty one.
    if (!entry || entry->type != ShaderPropertyType::Texture || !entry->texture) return {};
    return entry->texture;
}

// The span views the entry's own storage, so it must not be kept across a later change to the bag.
std::span<const float> MaterialPropertyBag::GetFloatArray(int id) const {
    const Entry* entry = Find(id);
    if (!entry || entry->type != ShaderPropertyType::FloatArray) return {};
    return entry->floats;
}

std::span<const Vector4> MaterialPropertyBag::GetVectorArray(int id) const {
    const Entry* entry = Find(id);
    if (!entry || entry->type != ShaderPropertyType::VectorArray) return {};
    return entry->vectors;
}

void MaterialPropertyBag::AddMissing(const MaterialPropertyBag& other) {
    for (const Entry& entry : other.values) {
        // Has also sees the entries appended by this loop, so ids stay unique. Passing the bag
        // itself adds nothing, as each id is already found.
        if (!Has(entry.id)) values.push_back(entry);
    }
}

}  // namespace Engine
