/*
 * Checks the text that the debugging tools write and read: tagged log lines, the computer players'
 * history by trick and round, the mails and files made from it, and CSV rows. ForgetLogAndCalls
 * clears what launching wrote, so that the line lists can be compared whole.
 */
#include "game/debug/CSVReader.h"
#include "game/debug/LogAI.h"
#include "game/debug/LogAIMenu.h"
#include "game/debug/Loggy.h"
#include "support/game/GameRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Loggy, TagsLinesByItsSwitches)
{
    LaunchedRun run;
    run.ForgetLogAndCalls();
    Loggy::Mechanic("{}", Rank::King);
    Loggy::Persistence("dropped");
    // With both switches off, the mechanical line loses its tag and the persistence line is
    // written instead of dropped.
    Loggy::Instance().skipMechanicalLogs = false;
    Loggy::Instance().skipPersistenceLogs = false;
    Loggy::Mechanic("bare");
    Loggy::Persistence("kept");
    Loggy::Instance().skipEverything = true;
    Loggy::Log("dropped", LoggyType::AI);
    EXPECT_THAT(run.LogLines(), ElementsAre("CanastaMechanics: King", "bare", "CanastaPersistence: kept"));
}

TEST(LogAI, KeepsTricksNewestFirstAndOneEarlierRound)
{
    LaunchedRun run;
    run.ForgetLogAndCalls();
    LogAI::RoundHasStarted();
    LogAI::Log("x", LogTypeAI::Discard, Seat::Right, "c");
    LogAI::TrickHasFinished();
    EXPECT_THAT(LogAI::GetLogsFromPreviousTrick(), testing::StartsWith("<b>Trick: 1</b>\n<b>Right</b> | <color=#"));
    // Without a seat the line is put under the last one named, Right.
    LogAI::Log("y", LogTypeAI::PlayMeld, std::nullopt);
    LogAI::Log("z", LogTypeAI::General, Seat::Top);

    // The General line is missing here, as it goes into the round's history alone.
    EXPECT_THAT(run.LogLines(), ElementsAre("CanastaAI: Right | [c] x", "CanastaAI: Right | y"));
    EXPECT_EQ(LogAI::RemoveRichTextTags(LogAI::GetLogsFromCurrentRound(true)),
              "Trick: 2\nRight | y\nz\n\n \nTrick: 1\nRight | [c] x\n\n \n");
    // A new round keeps the finished tricks of the last one. Trick 2 was still open, so "y" and
    // "z" are gone.
    LogAI::RoundHasStarted();
    EXPECT_EQ(LogAI::RemoveRichTextTags(LogAI::GetPreviousRound()), "Trick: 1\nRight | [c] x\n\n \n");
    EXPECT_EQ(LogAI::GetRoundAndTurn(), " R: 2 T: 1");
}

TEST(LogAIMenu, MailsTheRoundAndFallsBackToOneTrick)
{
    std::vector<std::string> mails;
    GameRun run;
    run.Resume(Position{.hands = {"KH|QC|4C", "", "5C|6C"}, .us = {"KS|KS|KD"}, .discards = "9C", .drawn = true},
               {10, 20});
    run.Meld("KH");
    run.Discard("QC");
    run.Restart();
    run.Clock->SetUtcNow(Engine::ParseIsoText("2025-03-05T09:07:03Z").value());
    Engine::Runtime::Current().UrlOpener = [&](const std::string& url) {
        mails.push_back(url);
        // The second mail fails to open, which makes SaveLogs try a third with one trick.
        return mails.size() != 2;
    };

    const LogAIMenu menu;
    menu.LogAndSendRoundInfo();
    EXPECT_TRUE(run.Logged("SAVED ROUND: \n1\n10\n20\n0\nMedium\nMoves: KH | D:QC | "));
    EXPECT_THAT(mails.at(0), HasSubstr("?subject=Saved%20Seed%20and%20Game%3A%205-3-2025%209-7-3&body=1%0A10"));

    // SaveLogs throws although the third mail opens, and the log file is written all the same.
    EXPECT_THROW(menu.SaveLogs(), std::runtime_error);
    EXPECT_EQ(mails.size(), 3u);
    EXPECT_THAT(run.Disk->Read(run.File("Logs/5-3-2025 9-7-3.txt")), HasSubstr("<b>Trick: 1</b>"));
}

TEST(CSVReader, ReadsNumbersAndQuotedTexts)
{
    using CSVReader::Row;
    // Lines may end in any of the three usual ways. "spare" has no heading and is dropped, a row
    // with an empty first field is skipped, and a missing field gets no entry. Quotes keep the
    // comma, and the backslash is removed.
    EXPECT_THAT(
        CSVReader::Read("name,points\r\nA,5,spare\n,skipped\r\"x,\\y\",1.5\nB"),
        ElementsAre(Row{{"name", "A"}, {"points", 5}}, Row{{"name", "x,y"}, {"points", 1.5f}}, Row{{"name", "B"}}));
    EXPECT_THAT(CSVReader::Read(""), testing::IsEmpty());
}

} // namespace
