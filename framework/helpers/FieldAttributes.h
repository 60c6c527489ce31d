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

// A string field whose value is chosen from a list: given as texts or objects, or read from a class's public
// constants or from a public static parameterless method of the class. A class source is read at construction and
// again by each ListForEnum, so a drawer sees options that change at run time.
class EnumAttribute : public PropertyAttribute {
public:
    EnumAttribute() = default;
    explicit EnumAttribute(std::vector<std::string> list) : listForEnum(std::move(list)) {}
    // The objects' texts, as TextOf gives them; an absent object leaves its entry empty.
    explicit EnumAttribute(const std::vector<Core::Object>& objects);
    // The class's constants; a none class leaves the list unset.
    explicit EnumAttribute(const Core::Type* sourceClass) : listSourceClass(sourceClass) {
        if (listSourceClass) Refresh();
    }
    // The texts of the array (or list) that the named method returns; an empty name means the class's constants.
    // A name that finds no public static method without parameters, or a result that is not an array, leaves the
    // list as it was. A none class leaves the list unset.
    EnumAttribute(const Core::Type* sourceClass, std::string sourceMethod);

    const std::vector<std::string>& ListForEnum() {
        if (listSourceClass) Refresh();
        return listForEnum;
    }
    const Core::Type* ListSourceClass() const noexcept { return listSourceClass; }
    const std::string& ListSourceMethod() const noexcept { return listSourceMethod; }  // empty: none

    // An object's display text, as the runtime's ToString gives it: "" for absent, strings as they are, numbers
    // and booleans in the invariant form, an enum value by its member's name (its number when no member has it),
    // a class through its registered public ToString() when it has one, otherwise the type's full name.
    static std::string TextOf(const Core::Object& value);

private:
    void Refresh();
    void RefreshFromConstants();
    // A result that is not an array or list, absent included, leaves the list as it was.
    void RefreshFromMethod();
    const Core::MethodInfo* FindSourceMethod() const;

    std::vector<std::string> listForEnum;
    const Core::Type* listSourceClass = nullptr;
    std::string listSourceMethod;
};

}  // namespace Modules::General
