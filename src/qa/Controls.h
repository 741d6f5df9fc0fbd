// The rows of a QA page. They are plain state, which one view draws; their texts may hold rich-text tags.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace Tessel
{

class Control : public Engine::Object
{
public:
    explicit Control(std::string label) : _label(std::move(label)) {}

    /// Something that the row shows is different.
    Engine::Event<> OnChanged;

    const std::string& GetLabel() const { return _label; }
    void SetLabel(std::string label) { Show(_label, std::move(label)); }

    /// Called in every frame in which the row is shown, with the frame's real duration.
    virtual void Tick(float seconds);

protected:
    /// The first refresh comes in the first frame in which the row is shown.
    void RefreshEvery(float seconds, Engine::Action refresh);

    template <class T>
    void Show(T& shown, T value)
    {
        if (std::exchange(shown, value) != value)
            OnChanged.Raise();
    }

private:
    std::string _label;
    Engine::Action _refresh;
    float _waitTime = 0;
    float _timer = 0;
};

class TextControl final : public Control
{
public:
    TextControl(std::string label, bool isLong) : Control(std::move(label)), _isLong(isLong) {}

    bool IsLong() const { return _isLong; }
    const std::string& GetValue() const { return _value; }
    void SetValue(std::string value) { Show(_value, std::move(value)); }
    void Follow(std::function<std::string()> getValue, float secBetweenUpdates);

private:
    bool _isLong;
    std::string _value;
};

class ButtonControl final : public Control
{
public:
    using Control::Control;

    /// Sets the label, and adds to what a press does.
    void Setup(std::string label, Engine::Action action);
    void Press() const;

    /// A button that stands for the choice in force cannot be pressed, and is drawn in green.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { Show(_isInteractable, interactable); }

private:
    bool _isInteractable = true;
    Engine::Event<> _onClick;
};

/// Acts in every frame while it is held down.
class RepeatButtonControl final : public Control
{
public:
    RepeatButtonControl(std::string label, Engine::Action pressed)
        : Control(std::move(label)), _pressedAction(std::move(pressed))
    {
    }

    void SetPressed(bool pressed) { _pressed = pressed; }
    void Tick(float seconds) override;

private:
    Engine::Action _pressedAction;
    bool _pressed = false;
};

class ToggleControl final : public Control
{
public:
    ToggleControl(std::string label, bool isOn) : Control(std::move(label)), _isOn(isOn) {}

    Engine::Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

private:
    bool _isOn;
};

/// A lamp.
class StateControl final : public Control
{
public:
    StateControl(std::string label, Engine::Color color) : Control(std::move(label)), _color(color) {}

    Engine::Color GetColor() const { return _color; }
    void Follow(std::function<Engine::Color()> getValue, float secBetweenUpdates);

private:
    Engine::Color _color;
};

class DropdownControl final : public Control
{
public:
    explicit DropdownControl(std::vector<std::string> options) : Control(""), _options(std::move(options)) {}

    Engine::Event<int> OnValueSelected;

    const std::vector<std::string>& GetOptions() const { return _options; }
    int GetSelected() const { return _selected; }
    /// An index outside the list selects the nearest option.
    void SelectOptionWithoutNotifying(int index);
    void SelectOption(int index);

private:
    std::vector<std::string> _options;
    int _selected = 0;
};

} // namespace Tessel
