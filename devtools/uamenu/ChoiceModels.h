// The kinds that choose one of a list of options: a dropdown, radio buttons and a switch with arrows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/uamenu/WidgetModel.h"

namespace UaMenu::V2 {

class OptionsModel : public LabelledModel {
public:
    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }

    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;
    virtual void SetValue(int index) = 0;

protected:
    // The option at index, "" outside the list.
    std::string OptionAt(int index) const;
    std::vector<std::string> options;
    int value = 0;
};

// The callbacks follow only for an index within the options (the view shows any index).
class DropdownModel : public OptionsModel {
public:
    std::function<void(int)> onIndexChange;
    std::function<void(const std::string&)> onValueChange;
    std::function<void(int, const std::string&)> onChange;

    void SetOptions(std::vector<std::string> value);
    void SetValue(int index) override;
};

class RadioModel : public OptionsModel {
public:
    std::function<void(int)> onChange;

    void SetOptions(std::vector<std::string> value);
    void SetValue(int index) override;
};

// Wraps around: below 0 is the last option, past the last is the first.
class SwitchModel : public OptionsModel {
public:
    std::function<void(int)> onIndexChange;
    std::function<void(const std::string&)> onValueChange;
    std::function<void(int, const std::string&)> onChange;

    // Only stored: the view shows the new list at the next value.
    void SetOptions(std::vector<std::string> value) { options = std::move(value); }
    void SetValue(int index) override;
};

}  // namespace UaMenu::V2
