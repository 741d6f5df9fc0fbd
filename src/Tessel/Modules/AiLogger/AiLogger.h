#pragma once

#include "Tessel/startup/Module.h"

#include <optional>
#include <string>

namespace Tessel
{

enum class AiLogType
{
    General,
    BidStrategy,
    BidCalculation,
    AnalysisGood,
    AnalysisBad,
    AnalysisNeutral,
    MajorStrategy,
    PlayStrategy,
    PlayCalculation
};

/// Lets a game record why its computer players did what they did, by round and by trick, for a QA page.
class AiLogger final : public Module<AiLogger>
{
public:
    static constexpr int SameSeat = -1;

    void Initialize();

    /// Always leaves a breadcrumb, and records only once the module is ready. Seats count clockwise from the bottom.
    static void Log(std::string log, AiLogType aiLogType, int playerId = SameSeat, const std::string& context = {});
    void TrickHasFinished();
    /// Drops a trick that is unfinished.
    void RoundHasStarted();

    int Rounds() const { return _rounds; }
    const std::string& CurrentTrick() const { return _currentTrick; }
    /// The newest first.
    const std::string& PreviousTricks() const { return _previousTricks; }
    std::string CurrentRoundLogs() const { return _currentTrick + "\n \n" + _previousTricks; }
    const std::optional<std::string>& LastRoundLogs() const { return _lastRoundLogs; }

private:
    std::string _currentTrick;
    std::string _previousTricks;
    std::optional<std::string> _lastRoundLogs;
    int _rounds = 0;
    int _lastID = 0;
};

} // namespace Tessel
