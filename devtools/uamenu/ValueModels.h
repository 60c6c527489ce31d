// The kinds holding one plain value: a switch, a slider and the three text inputs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "devtools/uamenu/WidgetModel.h"

namespace UaMenu::V2 {

// Each kind keeps its value private and changes it through SetValue, which also updates the bound
// view and runs the callbacks. onChange holds a single function: assigning it replaces the former
// one, and it may stay empty, because the setters test it. The inputs add a placeholder and a text
// form of the value, through which one view can show text, integers and floats alike.
class TumblerModel : public LabelledModel {
public:
    std::function<void(bool)> onChange;
    bool Value() const { return value; }
    void SetValue(bool state);
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    bool value = false;
};

class SliderModel : public LabelledModel {
public:
    // Runs after the new number is stored, so Value() already returns it inside the callback.
    std::function<void(float)> onChange;
    float Min() const { return minimum; }
    void SetMin(float value);
    float Max() const { return maximum; }
    void SetMax(float value);
    float Value() const { return current; }
    void SetValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    // Nothing in the model keeps minimum below maximum or current between them; callers supply
    // values that fit together.
    float minimum = 0.0f;
    float maximum = 1.0f;
    float current = 0.0f;
    bool wholeNumbers = false;
};

// The three inputs share one view; each shows its value as text.
class InputModelBase : public LabelledModel {
public:
    const std::string& Placeholder() const { return placeholder; }
    void SetPlaceholder(std::string value);
    virtual std::string ValueText() const = 0;

protected:
    // For derived setters, to be called once the new value is stored.
    void ShowValue();
    std::string placeholder;
};

class InputModel : public InputModelBase {
public:
    std::function<void(const std::string&)> onChange;
    // Refers to the stored string itself, so it follows later changes and must not outlive the
    // model; ValueText returns a copy.
    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    std::string ValueText() const override { return value; }
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    std::string value;
};

class IntInputModel : public InputModelBase {
public:
    std::function<void(int32_t)> onChange;
    int32_t Value() const { return value; }
    void SetValue(int32_t number);
    std::string ValueText() const override;
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    // A fresh model already holds 0, so SetValue(0) on it reports nothing.
    int32_t value = 0;
};

class FloatInputModel : public InputModelBase {
public:
    std::function<void(float)> onChange;
    float Value() const { return value; }
    void SetValue(float number);
    std::string ValueText() const override;
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    float value = 0.0f;
};

}  // namespace UaMenu::V2
