/*
 * Declares a provider whose prompt is a scene object and whose answer is a stored record.
 * Initialize must run before IsAttAnswered is asked, because that reads the copy in memory.
 */
#pragma once

#include "Tessel/Modules/Consent/Att/IAttProvider.h"

#include <boost/describe.hpp>

namespace Tessel
{

class EditorAttPopupView;

/// Imitates iOS's tracking prompt inside the authoring tool.
class EditorAttProvider final : public IAttProvider, public Engine::Object
{
public:
    static constexpr const char* EditorAttPopupPath = "EditorAttPopupCanvas";
    static constexpr const char* PrefsKey = "EditorAttProvider";

    struct Data
    {
        bool WasAttShown = false;
    };

    // Where there is no prompt to show, this counts as answered, so nobody waits for one.
    bool IsAttAnswered() const override { return !DoesHandleAtt() || _data.WasAttShown; }
    bool DoesHandleAtt() const override;
    /// Any stored answer counts.
    bool IsAttAccepted() const override;
    std::string Version() const override { return "EditorAttProvider"; }
    void Initialize() override;
    bool ShowAttPopup() override;

private:
    void Close(bool accepted);

    Data _data;
    // Set by ShowAttPopup, and Close relies on it.
    Engine::Handle<EditorAttPopupView> _editorAttPopupView;
};
// Boost.Describe sees just the members listed here, so a new field of Data must be added to the
// list.
BOOST_DESCRIBE_STRUCT(EditorAttProvider::Data, (), (WasAttShown))

} // namespace Tessel
