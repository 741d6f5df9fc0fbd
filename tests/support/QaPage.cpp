/*
 * Works a debug page through its rows of controls, and steps the run so that the page can react:
 * one frame after a press, RefreshTime before a reading.
 */
#include "support/QaPage.h"

#include "Tessel/ui/RichText.h"

namespace Testing
{

using namespace Tessel;

constexpr Engine::Duration RefreshTime{1.1};

void QaPage::Press(const std::string& label)
{
    Find<ButtonControl>(label).Press();
    _run.Step();
}

std::string QaPage::ValueOf(const std::string& label)
{
    // Time passes before the lookup, so no reference to a control is held across frames.
    _run.RunFor(RefreshTime);
    return Plain(Find<TextControl>(label).GetValue());
}

std::string QaPage::Text()
{
    _run.RunFor(RefreshTime);
    std::string text;
    for (const DebugMenuPage::Row& row : _page.GetRows())
    {
        std::vector<std::string> cells;
        for (const auto& control : row)
        {
            const auto* value = dynamic_cast<const TextControl*>(control.get());
            cells.push_back(control->GetLabel() + (value ? ": " + value->GetValue() : ""));
        }
        text += Engine::Join(cells, " | ") + '\n';
    }
    // Tags are stripped once, from labels and values together.
    return Plain(text);
}

std::string QaPage::Plain(const std::string& richText)
{
    return RichText::ToPlain(richText);
}

} // namespace Testing
