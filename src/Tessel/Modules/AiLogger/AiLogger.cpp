/*
 * Collects the computer players' reasoning as coloured text, split into the current trick, the
 * finished tricks and the last round. Log appends to the current trick, TrickHasFinished moves it
 * in front of the finished ones, and RoundHasStarted hands those over as the last round.
 */
#include "Tessel/Modules/AiLogger/AiLogger.h"

#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/diagnostics/Debug.h"
#include "qa/TestDevice.h"

#include <array>

namespace Tessel
{
namespace
{

using namespace ColorUtilities;

std::string Colored(const std::string& line, AiLogType type)
{
    // The order follows AiLogType: AnalysisBad is 4 and gets Red. A value past the end stays
    // uncoloured.
    constexpr std::array ByType{Gray, Blue, Cyan, Green, Red, GreenDark, Magenta, Yellow, White};
    const auto index = static_cast<std::size_t>(type);
    return index < ByType.size() ? UiUtilities::ColoredText(line, ByType[index]) : line;
}

std::string SeatName(int seat)
{
    constexpr std::array Names{"<b>Bottom</b>", "<b>Left</b>", "<b>Top</b>", "<b>Right</b>"};
    return seat >= 0 && seat < std::ssize(Names) ? Names[seat] : "";
}

} // namespace

void AiLogger::Initialize()
{
    SetStatus(ModuleStatus::Initializing);
    if (TestDevice::Instance().IsEnabled())
        SetStatus(ModuleStatus::Ready);
}

void AiLogger::Log(std::string log, AiLogType aiLogType, int playerId, const std::string& context)
{
    Debug::LogBreadcrumb("AI: " + log);
    AiLogger* logger = Instance();
    if (!logger || logger->GetStatus() != ModuleStatus::Ready)
        return;

    // General lines carry no seat or context and leave the remembered seat alone.
    if (aiLogType == AiLogType::General)
    {
        logger->_currentTrick += Colored(log, aiLogType) + '\n';
        return;
    }
    if (playerId != SameSeat)
        logger->_lastID = playerId;
    if (!context.empty())
        log = fmt::format("[{}] {}", context, log);

    const std::string line = SeatName(logger->_lastID) + " | " + Colored(log, aiLogType);
    Debug::Log(line);
    logger->_currentTrick += line + '\n';
}

void AiLogger::TrickHasFinished()
{
    // Joins before clearing, which puts the newest trick first.
    _previousTricks = CurrentRoundLogs();
    _currentTrick.clear();
}

void AiLogger::RoundHasStarted()
{
    ++_rounds;
    // The first round leaves an empty string here, not an empty optional.
    _lastRoundLogs = std::exchange(_previousTricks, {});
    _currentTrick.clear();
}

} // namespace Tessel
