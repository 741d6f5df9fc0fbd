#pragma once

#include "qa/DebugPageType.h"

#include <set>

namespace Tessel
{

/// The state of the fetch, and a button for each key that unfolds its value.
class RemoteConfigDebugPage final : public DebugMenuPage
{
public:
    static constexpr Engine::Color TabColor = ServiceTabColor;

    std::string PageTitle() const override { return "Remote Config"; }

protected:
    void Start() override;

private:
    void BuildKeyList();
    void ToggleKey(const std::string& key);
    void ShowKeys();

    std::vector<std::string> _keys;
    std::set<std::string> _unfolded;
    std::vector<const Control*> _keyControls;
};

} // namespace Tessel
