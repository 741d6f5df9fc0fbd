/*
 * Builds the rows of a QA page and drives them. The Add methods append controls to a shared list
 * of rows and return references into it, which hold until the control is removed or the page is
 * cleared. LateUpdate ticks the controls, and that is what refreshes followed values and repeats
 * held buttons. Button presses take a path of their own, through LogAndInvokeAction, so that the
 * log line is written before the action runs.
 */
#include "qa/DebugMenuPage.h"

#include "engine/text/Names.h"
#include "engine/time/FrameTime.h"
#include "qa/DebugMenuLogger.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

/// Marks the label of a row that keeps itself up to date.
std::string Italic(const std::string& label)
{
    // An empty label stays empty, so that no bare tags are put in its place.
    return label.empty() ? label : "<i>" + label + "</i>";
}

} // namespace

// Both are borrowed, not owned, and have to outlive the page. A null logger only turns the logging
// of presses off.
void DebugMenuPage::InjectDependencies(DebugMenuSystem& menuSystem, const DebugMenuLogger* logger)
{
    _menuSystem = &menuSystem;
    _logger = logger;
}

template <class T, class... Args>
T& DebugMenuPage::AddRow(Args&&... args)
{
    const auto control = std::make_shared<T>(std::forward<Args>(args)...);
    _rows.push_back({control});
    // Other kinds of row end a pending group, so a grouped button after them opens a row of its
    // own. A dropdown leaves the flag as it was.
    if constexpr (!std::is_same_v<T, DropdownControl>)
        _groupWithPrevious = false;
    return *control;
}

TextControl& DebugMenuPage::AddText(std::string name, std::string value)
{
    auto& text = AddRow<TextControl>(std::move(name), false);
    text.SetValue(std::move(value));
    return text;
}

TextControl& DebugMenuPage::AddText(const std::string& name, std::function<std::string()> getValue,
                                    float secBetweenUpdates)
{
    // The value stays empty until the first Tick, since Follow only schedules the read.
    TextControl& text = AddText(Italic(name), "");
    text.Follow(std::move(getValue), secBetweenUpdates);
    return text;
}

TextControl& DebugMenuPage::AddLongText(std::string name, std::string value)
{
    auto& text = AddRow<TextControl>(std::move(name), true);
    text.SetValue(std::move(value));
    return text;
}

TextControl& DebugMenuPage::AddLongText(const std::string& name, std::function<std::string()> getValue,
                                        float secBetweenUpdates)
{
    TextControl& text = AddLongText(Italic(name), "");
    text.Follow(std::move(getValue), secBetweenUpdates);
    return text;
}

StateControl& DebugMenuPage::AddState(std::string name, Engine::Color value)
{
    return AddRow<StateControl>(std::move(name), value);
}

StateControl& DebugMenuPage::AddState(const std::string& name, std::function<Engine::Color()> getValue,
                                      float secBetweenUpdates)
{
    // The colour is a placeholder: Follow replaces it at once when there is a function to ask.
    StateControl& lamp = AddState(Italic(name), Engine::Color{});
    lamp.Follow(std::move(getValue), secBetweenUpdates);
    return lamp;
}

ButtonControl& DebugMenuPage::AddButton(const std::string& name, const std::string& methodName, Engine::Action onClick,
                                        bool shouldBeGrouped)
{
    const auto button = std::make_shared<ButtonControl>(name);
    // The texts and the action are captured by value because the press comes long after this call.
    // The page is captured as a pointer, so a button must not be pressed once its page is gone.
    button->Setup(name, [=, this, action = std::move(onClick)] { LogAndInvokeAction(name, methodName, action); });

    // Of three grouped buttons, the first opens a row and sets the flag, the second joins it and
    // clears the flag, and the third opens a new row. The flag alone is not enough: ClearPage and
    // RemoveItem leave it set, so the last row may be gone or may be another one.
    const bool sharesRow = shouldBeGrouped && _groupWithPrevious && !_rows.empty() && _rows.back().size() == 1;
    if (!sharesRow)
        _rows.emplace_back();
    _rows.back().push_back(button);
    _groupWithPrevious = shouldBeGrouped && !sharesRow;
    return *button;
}

ButtonControl& DebugMenuPage::AddButton(const std::string& name, Engine::Action onClick, bool shouldBeGrouped)
{
    return AddButton(name, "Anonymous", std::move(onClick), shouldBeGrouped);
}

RepeatButtonControl& DebugMenuPage::AddRepeatButton(std::string name, Engine::Action pressed)
{
    return AddRow<RepeatButtonControl>(std::move(name), std::move(pressed));
}

ToggleControl& DebugMenuPage::AddToggle(std::string name, bool value, std::function<void(bool)> onValueChanged)
{
    auto& toggle = AddRow<ToggleControl>(std::move(name), value);
    // Subscribed after the toggle has its first value, so the callback hears of later changes
    // only.
    toggle.OnValueChanged.Subscribe(*this, std::move(onValueChanged));
    return toggle;
}

DropdownControl& DebugMenuPage::AddDropdown(std::vector<std::string> options, std::function<void(int)> callback)
{
    auto& dropdown = AddRow<DropdownControl>(std::move(options));
    dropdown.OnValueSelected.Subscribe(*this, std::move(callback));
    return dropdown;
}

// Takes the control out first and then drops the rows left empty, so the partner of a removed
// button keeps its row.
void DebugMenuPage::RemoveItem(const Control* item)
{
    for (Row& row : _rows)
        std::erase_if(row, [item](const auto& control) { return control.get() == item; });
    std::erase_if(_rows, [](const Row& row) { return row.empty(); });
}

void DebugMenuPage::ClearPage()
{
    _rows.clear();
}

// The copied rows share ownership of their controls, so one that is removed during the loop stays
// alive, and is still ticked, until the loop ends.
void DebugMenuPage::LateUpdate()
{
    const float seconds = Engine::Time().Delta(Engine::TimeKind::Real);
    // Over a copy, since what a row calls may add or remove rows.
    for (const Row& row : std::vector(_rows))
        for (const auto& control : row)
            Engine::Guarded([&] { control->Tick(seconds); });
}

void DebugMenuPage::LogAndInvokeAction(const std::string& buttonText, const std::string& methodName,
                                       const Engine::Action& action) const
{
    // The page's run-time class is named, as in WeatherPage->[Let it rain] caller `Rain()`. A
    // button without an action is logged with an empty method name.
    if (_logger)
        _logger->Log(fmt::format("{}->[{}] caller `{}()`", Engine::ShortTypeName(typeid(*this)), buttonText,
                                 action ? methodName : ""));
    Engine::InvokeIfSet(action);
}

} // namespace Tessel
