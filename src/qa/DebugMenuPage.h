// A page of the QA menu is a class with a title, and a line in app/QaPageTable.cpp:
//
//     class WeatherPage final : public DebugMenuPage
//     {
//     public:
//         std::string PageTitle() const override { return "Weather"; }
//
//     protected:
//         void Start() override
//         {
//             AddText("Sky", [] { return Sky(); });
//             AddButton("Let it rain", "Rain", [] { Rain(); });
//         }
//     };
//
// It starts when it is first shown, and is enabled at every showing.
#pragma once

#include "engine/scene/Component.h"
#include "qa/Controls.h"

#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

class DebugMenuLogger;
class DebugMenuSystem;

class DebugMenuPage : public Engine::Component
{
public:
    /// One control, or two that stand side by side.
    using Row = std::vector<std::shared_ptr<Control>>;

    virtual std::string PageTitle() const = 0;
    /// Whether a device without QA access shows it too.
    virtual bool IsAvailableInProduction() const { return false; }
    virtual bool ShouldCreatePage() const { return true; }

    void InjectDependencies(DebugMenuSystem& menuSystem, const DebugMenuLogger* logger);

    const std::vector<Row>& GetRows() const { return _rows; }

    /// A row with a function reads it anew every so often, while it is shown.
    TextControl& AddText(std::string name, std::string value);
    TextControl& AddText(const std::string& name, std::function<std::string()> getValue, float secBetweenUpdates = 1);
    TextControl& AddLongText(std::string name, std::string value);
    TextControl& AddLongText(const std::string& name, std::function<std::string()> getValue,
                             float secBetweenUpdates = 1);
    StateControl& AddState(std::string name, Engine::Color value);
    StateControl& AddState(const std::string& name, std::function<Engine::Color()> getValue,
                           float secBetweenUpdates = 1);

    /// A press is logged with `methodName` before it acts. Grouped buttons share their rows two by two.
    ButtonControl& AddButton(const std::string& name, const std::string& methodName, Engine::Action onClick,
                             bool shouldBeGrouped = false);
    /// For an action that has no name.
    ButtonControl& AddButton(const std::string& name, Engine::Action onClick, bool shouldBeGrouped = false);
    RepeatButtonControl& AddRepeatButton(std::string name, Engine::Action pressed);
    ToggleControl& AddToggle(std::string name, bool value, std::function<void(bool)> onValueChanged);
    DropdownControl& AddDropdown(std::vector<std::string> options, std::function<void(int)> callback);

    /// Does nothing for null, or for a row of another page.
    void RemoveItem(const Control* item);
    void ClearPage();

protected:
    /// Null for a page that no menu has made.
    DebugMenuSystem* MenuSystem() const { return _menuSystem; }

private:
    void LateUpdate() final;

    template <class T, class... Args>
    T& AddRow(Args&&... args);
    void LogAndInvokeAction(const std::string& buttonText, const std::string& methodName,
                            const Engine::Action& action) const;

    DebugMenuSystem* _menuSystem = nullptr;
    const DebugMenuLogger* _logger = nullptr;
    std::vector<Row> _rows;
    /// A grouped button is waiting for a partner.
    bool _groupWithPrevious = false;
};

/// A page that its user fills at run time. See DebugMenuSystem::CreateExternalPage.
class ExternalPage final : public DebugMenuPage
{
public:
    std::string pageTitle;
    bool pageEnabled = false;

    std::string PageTitle() const override { return pageTitle; }
    bool ShouldCreatePage() const override { return pageEnabled; }
};

} // namespace Tessel
