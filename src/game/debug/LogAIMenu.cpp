/*
 * Runs the testers' panel over the decision log: it pauses the game while open, shows one of two
 * rounds, and sends logs out by mail. Opening, closing and toggling each change the state first
 * and then raise OnChanged, so listeners read the new values. The text itself is fetched from
 * LogAI on each request and is not kept here.
 */
#include "game/debug/LogAIMenu.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/text/Text.h"
#include "game/debug/LogAI.h"
#include "game/debug/Loggy.h"
#include "game/flow/Configs.h"

namespace Canasta
{
namespace
{

constexpr const char* SaveLogsPathName = "Logs";

// Hands a mailto link to the system and tells whether it could be opened. Each part is escaped,
// since a raw "&" or line break in a log would cut the body short or break the link.
bool MailToTesters(const std::string& subject, const std::string& body)
{
    using Engine::EscapeUrl;
    return Engine::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", EscapeUrl(Configs::Preferences().testersMailbox),
                                       EscapeUrl(subject), EscapeUrl(body)));
}

} // namespace

void LogAIMenu::EnablePanel()
{
    _isOpen = true;
    Engine::Time().Scale = 0;
    OnChanged.Raise();
}

void LogAIMenu::Quit()
{
    _isOpen = false;
    // Sets normal speed outright, whatever the scale was before the panel opened.
    Engine::Time().Scale = 1;
    OnChanged.Raise();
}

void LogAIMenu::ToggleCurrentRound()
{
    _onCurrentRound = !_onCurrentRound;
    OnChanged.Raise();
}

std::string LogAIMenu::GetText() const
{
    return _onCurrentRound ? LogAI::GetLogsFromCurrentRound(true) : LogAI::GetPreviousRound();
}

int LogAIMenu::GetRoundNumber() const
{
    // With three rounds begun, the current round shows as 3 and the previous one as 2.
    return LogAI::GetRounds() - (_onCurrentRound ? 0 : 1);
}

void LogAIMenu::LogAndSendRoundInfo() const
{
    const MemorizedDeck& deck = LogAI::GetMemorizedDeck(_onCurrentRound);
    const std::string round =
        fmt::format("{}\n{}\n{}\n{}\n{}\nMoves: {}", deck.seed, deck.GameScore_US, deck.GameScore_Them,
                    deck.startingPlayer, deck.difficulty, LogAI::GetMemorizedPlayerMoves());
    Tessel::Debug::Log("SAVED ROUND: \n" + round);
    MailToTesters("Saved Seed and Game: " + DateStamp(Engine::LocalNow()), round);
}

// Takes the current round whichever one the panel shows. The file is written before any mail is
// tried, so the log is on disk even when this throws. The file keeps the rich-text tags, and the
// mail goes without them.
void LogAIMenu::SaveLogs() const
{
    const std::string stamp = DateStamp(Engine::LocalNow());
    const std::string log = LogAI::GetLogsFromCurrentRound(true);
    Engine::Files().Replace(Engine::DataFolder() / SaveLogsPathName / (stamp + ".txt"), log);

    const std::string subject = "Saved Logs: " + stamp;
    if (MailToTesters(subject, LogAI::RemoveRichTextTags(log)))
        return;

    // A whole round can be too long for a link, where one trick is not.
    const std::string failure = "The mail with the round's log could not be opened";
    Tessel::Debug::Log(failure);
    // The result is not looked at, because the caller is told of the failure either way.
    MailToTesters(subject, LogAI::RemoveRichTextTags(LogAI::GetLogsFromPreviousTrick()));
    throw std::runtime_error(failure);
}

std::string LogAIMenu::DateStamp(Engine::LocalTime time)
{
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date(day);
    // What is left after taking off the day is the time since midnight, cut to whole seconds. Two
    // saves within one second thus share a file name.
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{}-{}-{} {}-{}-{}", unsigned(date.day()), unsigned(date.month()), int(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

} // namespace Canasta
