/*
 * Keeps what the rows of a page show, passing changes through Show so that OnChanged is raised
 * only for a value that differs, and rereads followed values from Tick.
 */
#include "qa/Controls.h"

namespace Tessel
{

void Control::Tick(float seconds)
{
    _timer += seconds;
    if (!_refresh || _timer <= _waitTime)
        return;
    // Reset before the call, so a refresh that throws still waits a full period before its next
    // turn.
    _timer = 0;
    _refresh();
}

void Control::RefreshEvery(float seconds, Engine::Action refresh)
{
    _refresh = std::move(refresh);
    // The timer starts full: with 1 second, a first frame of 0.02 makes 1.02, which is over the
    // limit.
    _waitTime = _timer = seconds;
}

void TextControl::Follow(std::function<std::string()> getValue, float secBetweenUpdates)
{
    if (getValue)
        RefreshEvery(secBetweenUpdates, [this, getValue = std::move(getValue)] { SetValue(getValue()); });
}

void ButtonControl::Press() const
{
    if (_isInteractable)
        _onClick.Raise();
}

void ButtonControl::Setup(std::string label, Engine::Action action)
{
    SetLabel(std::move(label));
    _onClick.Subscribe(*this, std::move(action));
}

void RepeatButtonControl::Tick(float)
{
    if (_pressed)
        Engine::InvokeIfSet(_pressedAction);
}

void ToggleControl::SetOn(bool isOn)
{
    if (isOn == _isOn)
        return;
    Show(_isOn, isOn);
    OnValueChanged.Raise(isOn);
}

void StateControl::Follow(std::function<Engine::Color()> getValue, float secBetweenUpdates)
{
    if (!getValue)
        return;
    // Read at once, so the lamp has its real colour before the first Tick.
    Show(_color, getValue());
    RefreshEvery(secBetweenUpdates, [this, getValue = std::move(getValue)] { Show(_color, getValue()); });
}

void DropdownControl::SelectOptionWithoutNotifying(int index)
{
    // With three options, 7 gives 2 and -4 gives 0. The max is applied last, so an empty list,
    // whose upper bound is -1, gives 0.
    Show(_selected, std::max(0, std::min(index, static_cast<int>(_options.size()) - 1)));
}

void DropdownControl::SelectOption(int index)
{
    const int before = _selected;
    SelectOptionWithoutNotifying(index);
    // A copy, since a handler may remove this row.
    if (const int selected = _selected; selected != before)
        OnValueSelected.Raise(selected);
}

} // namespace Tessel
