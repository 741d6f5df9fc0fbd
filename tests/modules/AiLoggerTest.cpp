/*
 * Logs a few lines over two tricks and a new round, then reads them back from the logger, its
 * debug page and the mail it opens.
 */
#include "Tessel/Modules/AiLogger/AiLoggerDebugPage.h"
#include "support/QaPage.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

TEST(AiLogger, RecordsByTrickAndRoundOnceItIsReady)
{
    Testing::LaunchedRun run;
    AiLogger& logger = AiLogger::CreateInstance();
    AiLogger::Log("too early", AiLogType::General);
    // The line logged before this call appears in none of the texts below.
    logger.SetStatusFromOutside(ModuleStatus::Ready);

    AiLogger::Log("risky", AiLogType::AnalysisBad, 2, "pile");
    EXPECT_EQ(logger.CurrentTrick(), "<b>Top</b> | <color=#FF7862FF>[pile] risky</color>\n");
    logger.TrickHasFinished();
    AiLogger::Log("note", AiLogType::General, 1);
    AiLogger::Log("go", AiLogType::PlayStrategy);
    logger.TrickHasFinished();
    logger.RoundHasStarted();

    auto page = Testing::QaPage::Open<AiLoggerDebugPage>(run);
    EXPECT_EQ(page.ValueOf("Round 1"), "\n \n");
    page.Press("See Previous Round");
    // The newest trick comes first, and the page drops the bold and colour tags that CurrentTrick
    // keeps.
    EXPECT_EQ(page.ValueOf("Round 0"), "note\nTop | go\n\n \nTop | [pile] risky\n\n \n");
    page.Press("Send email with the logs");
    EXPECT_THAT(run.Calls("System", "OpenUrl"),
                testing::ElementsAre(testing::HasSubstr("?subject=Logs&body=note%0ATop%20%7C%20go")));
}

} // namespace
} // namespace Tessel
