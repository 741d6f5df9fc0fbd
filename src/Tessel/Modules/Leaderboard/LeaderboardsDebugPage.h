#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

/// Works on the development leaderboard only.
class LeaderboardsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Leaderboards"; }

protected:
    void Start() override;

private:
    void RunSetup();
    void AddExtraButtons();

    std::string _devLeaderboardId;
    bool _hasExtraButtons = false;
};

} // namespace Tessel
