#pragma once

#include "engine/scene/World.h"
#include "qa/DebugMenuPage.h"
#include "support/TestRun.h"

#include <string>

namespace Testing
{

/// A tester's eyes and finger on one QA page, without the menu or a window. Labels and texts are without their tags.
class QaPage
{
public:
    QaPage(TestRun& run, Tessel::DebugMenuPage& page) : _run(run), _page(page) { _run.Step(); }

    template <class Page, class... Args>
    static QaPage Open(TestRun& run, Args&&... args)
    {
        return {run, Engine::Scenes().CreatePersistentObject("QA page").Add<Page>(std::forward<Args>(args)...)};
    }

    /// The first such control. Throws when there is none.
    template <class T>
    T& Find(const std::string& label = {}) const
    {
        for (const auto& row : _page.GetRows())
            for (const auto& control : row)
                if (auto* found = dynamic_cast<T*>(control.get()); found && Plain(found->GetLabel()) == label)
                    return *found;
        throw std::invalid_argument("The page has no such row: " + label);
    }

    void Press(const std::string& label);
    /// These two let a second pass, so that what they read is fresh.
    std::string ValueOf(const std::string& label);
    /// A line for each row: "label: value" for a text, and " | " between buttons that share it.
    std::string Text();

    static std::string Plain(const std::string& richText);

private:
    TestRun& _run;
    Tessel::DebugMenuPage& _page;
};

} // namespace Testing
