/*
 * Checks that a TimeProvider takes its time from a web service at the start and again when focus
 * returns, and keeps counting from the last answer in between. The fixture's answer refers to the
 * fake web page itself, so assigning to it changes what the next request gets.
 */
#include "Tessel/Modules/OnlineTime/OnlineTime.h"

#include "Tessel/config/TesselConfig.h"
#include "Tessel/time/TimeProvider.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

struct OnlineTimeTest : testing::Test
{
    Testing::LaunchedRun run;
    Engine::HttpResponse& answer = run.Web->Pages["https://time.example.com/api/timezone/Etc/UTC"];
    TimeProvider time{*OnlineTime::Instance()};

    OnlineTimeTest()
    {
        TesselConfig::Instance()->TimeServiceHost = "time.example.com";
        // 02:00 at an offset of +02:00 is midnight UTC, the base of the times expected below.
        answer = {200, "OK", R"({"datetime": "2030-01-01T02:00:00.123456+02:00"})"};
    }

    void RegainFocus()
    {
        Engine::Runtime::Current().SetFocused(false);
        Engine::Runtime::Current().SetFocused(true);
        run.Step(5);
    }
};

TEST_F(OnlineTimeTest, AsksAtTheStartAndAtEachGainOfFocus)
{
    EXPECT_EQ(time.Now(), Engine::UtcNow());
    run.RunFor(10s);
    EXPECT_EQ(Engine::DateText(time.Now()), "2030-01-01 00:00:10");
    EXPECT_THAT(run.Web->Requests, SizeIs(1));

    RegainFocus();
    // The new answer sets the clock back to midnight; offline, no request goes out and the 5
    // seconds are added to that answer.
    EXPECT_EQ(Engine::DateText(time.Now()), "2030-01-01 00:00:00");
    Platform::DesktopDevice::Current().SetOnline(false);
    run.RunFor(5s);
    RegainFocus();
    EXPECT_EQ(Engine::DateText(time.Now()), "2030-01-01 00:00:05");
    EXPECT_THAT(run.Web->Requests, SizeIs(2));
}

TEST_F(OnlineTimeTest, KeepsTryingUntilAnAnswerHoldsTheTime)
{
    const Engine::HttpResponse good = answer;
    // Neither an error status nor a good status without a datetime counts as an answer.
    for (const Engine::HttpResponse& bad : {Engine::HttpResponse{503, "Service Unavailable"}, {200, "OK", "{}"}})
    {
        answer = bad;
        run.Step(10);
        EXPECT_FALSE(time.NowOnline());
        EXPECT_TRUE(OnlineTime::Instance()->Services().front()->HadRetrievingError());
    }
    answer = good;
    run.Step(10);
    EXPECT_TRUE(time.NowOnline());
}

TEST_F(OnlineTimeTest, AsksNobodyWithoutAHost)
{
    TesselConfig::Instance()->TimeServiceHost.clear();
    run.Step(10);
    EXPECT_THAT(run.Web->Requests, IsEmpty());
}

} // namespace
