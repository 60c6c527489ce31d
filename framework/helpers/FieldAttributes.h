// Editor field attributes: data for editor drawers only, with no run-time behaviour.
#pragma once

#include <string>
#include <vector>

#include "core/types/Type.h"

namespace Modules::General {

// The engine's field-attribute base.
class PropertyAttribute {
public:
    virtual ~PropertyAttribute() = default;
};

class ButtonAttribute : public PropertyAttribute {};         // a field drawn as a button
class EnumFlagsAttribute : public PropertyAttribute {};      // an enumeration edited as a set of flags
class SceneNameAttribute : public PropertyAttribute {};      // a string field choosing a scene name
class VectorCompactAttribute : public PropertyAttribute {};  // a vector field drawn on one line

// An array whose entries are labelled by an enumeration's members.
class EnumArrayAttribute : public PropertyAttribute {
public:
    EnumArrayAttribute(std::string propertyName, const Core::Type* enumType)
        : PropertyName(std::move(propertyName)), EnumType(enumType) {}
    std::string PropertyName;
    const Core::Type* EnumType;
};

// A field whose edits go through the named property (empty: none).
class PropertyValueAttribute : public PropertyAttribute {
public:
    explicit PropertyValueAttribute(std::string propertySetter = {}) : PropertyName(std::move(propertySetter)) {}
    std::string PropertyName;
};

class SortingLayerAttribute : public PropertyValueAttribute {
public:
    using PropertyValueAttribute::PropertyValueAttribute;
};

// A string field holding a resource path of the type (none: the engine's base object type).
class ResourceLinkAttribute : public PropertyAttribute {
public:
    explicit ResourceLinkAttribute(const Core::Type* resourceType = nullptr) : ResourceType(resourceType) {}
    const Core::Type* ResourceType;
};

// A string field whose value is chosen from a list: given, or the string constants of a registered class.
class EnumAttribute : public PropertyAttribute {
public:
    EnumAttribute() = default;
    explicit EnumAttribute(std::vector<std::string> list) : listForEnum(std::move(list)) {}
    // The class's constants, read at once and again by each ListForEnum; a none class leaves the list unset.
    explicit EnumAttribute(const Core::Type* sourceClass) : listSourceClass(sourceClass) {
        if (listSourceClass) Refresh();
    }

    const std::vector<std::string>& ListForEnum() {
        if (listSourceClass) Refresh();
        return listForEnum;
    }

private:
    void Refresh();

    std::vector<std::string> listForEnum;
    const Core::Type* listSourceClass = nullptr;
};

}  // namespace Modules::General
