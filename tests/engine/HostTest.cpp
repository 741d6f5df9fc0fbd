#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/qt/QtHttpClient.h"
#include "engine/scene/World.h"
#include "engine/stage/Input.h"
#include "engine/stage/Renderer.h"
#include "support/Ui.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gmock/gmock.h>

namespace
{

using namespace Engine;
using namespace std::chrono_literals;

struct Window : testing::Test
{
    Testing::TestRun run{R"({"base": "phone"})"};
    Testing::Ui ui{run};
    SceneObject* card = nullptr;

    Window()
    {
        run.WithWindow = true;
        run.Launch();
        Resources::Override("red.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)");
        card = &Scenes().CreateObject("card");
        card->SetLocalPosition({1, 2});
        card->Add<Renderer>(Sprite{"red.svg"}, 10);
        run.Step();
    }

    QColor ColorAt(Vec2 world) const { return ui.Grab().pixelColor(ui.PointOf(world).toPoint()); }
};

TEST_F(Window, DrawsRenderersWhereTheyLieInTheirOrder)
{
    auto& label = card->CreateChild("label").Add<Renderer>(Label{.background = {0, 0, 1, 1}}, 5);
    run.Step();
    EXPECT_EQ(ColorAt({1, 2}), Qt::red);
    EXPECT_EQ(ColorAt({1, -2}), Qt::black);

    label.SetSortingOrder(15);
    run.Step();
    EXPECT_EQ(ColorAt({1, 2}), Qt::blue);

    card->Destroy();
    run.Step();
    EXPECT_EQ(ColorAt({1, 2}), Qt::black);
}

/// A card of fine upright lines, black on white, which show at once how its picture was shrunk or stretched.
struct TurningCard : Window
{
    SceneObject& turning = Scenes().CreateObject("turning");

    TurningCard()
    {
        std::string lines;
        for (int x = 0; x < 64; x += 2)
            lines += fmt::format(R"(<rect x="{}" width="1" height="64"/>)", x);
        Resources::Override("lines.svg", R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" fill="#fff"/>)" +
                                             lines + "</svg>");
        turning.Add<Renderer>(Sprite{"lines.svg", {1.6f, 1.6f}}, 20);
    }

    std::vector<int> Greys() const
    {
        const QImage frame = ui.Grab();
        std::vector<int> greys;
        for (float x = -0.6f; x <= 0.6f; x += 0.02f)
            for (float y = -0.6f; y <= 0.6f; y += 0.3f)
                greys.push_back(qGray(frame.pixel(ui.PointOf(turning.GetWorldPose().Apply({x, y})).toPoint())));
        return greys;
    }
};

// Near the middle of its flip a card shows a fifth of its width. Its fine lines must blend into an even grey, as they
// do on a turning card, instead of being picked out as stripes of black and white.
TEST_F(TurningCard, ShowsNoStripesWhenNearlyEdgeOn)
{
    for (const float tilt : {0.0f, 30.0f})
    {
        turning.SetLocalPose({{-1, -2}, {0, 78, tilt}, {1, 1}});
        run.Step();
        EXPECT_THAT(Greys(), testing::Each(testing::AllOf(testing::Gt(70), testing::Lt(185)))) << "tilted by " << tilt;
    }
}

// The narrow picture of the turn is no stand-in for the flat card, which would show its lines blurred.
TEST_F(TurningCard, ShowsItsLinesSharpAsItGrowsAfterTheTurn)
{
    turning.SetLocalPose({{-1, -2}, {0, 78, 0}, {1, 1}});
    run.Step();
    ui.Grab();
    turning.SetLocalPose({{-1, -2}, {}, {1.05f, 1.05f}});
    run.Step();
    const std::vector<int> greys = Greys();
    EXPECT_GT(std::ranges::max(greys) - std::ranges::min(greys), 200);
}

TEST_F(Window, DrawsNothingWhileNothingChanges)
{
    const QSignalSpy drawn(DeviceWindow::Current(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drawn.isEmpty(); }));
    QTest::qWait(50);
    const auto before = drawn.size();
    run.Step(30);
    QTest::qWait(50);
    EXPECT_EQ(drawn.size(), before);

    card->SetLocalPosition({});
    run.Step();
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn.size() > before; }));
}

TEST_F(Window, TheMouseIsAFingerAtAnySizeAndEscapeIsTheBackKey)
{
    int clicks = 0;
    card->Add<Collider>(Rect::Around({}, {0.2f, 0.2f})).OnPointerClick.Subscribe(*card, [&] { ++clicks; });
    DeviceWindow::Current()->resize(900, 500);
    QCoreApplication::processEvents();
    ui.Tap(ui.PointOf({1, 2}));
    ui.Tap(ui.PointOf({1, 1.5f}));
    EXPECT_EQ(clicks, 1);

    ui.PressBack();
    EXPECT_TRUE(Input().WentDown(Key::Back));
    ui.PressKey(Qt::Key_D);
    EXPECT_TRUE(Input().WentDown(Key::D) && !Input().WentDown(Key::Back));
}

TEST(AudioSource, PlaysAfterItsDelayThroughTheMixerAndEndsWithItsClip)
{
    Testing::LaunchedRun run;
    std::string wav = "RIFF" + std::string(32, '\0') + "data" + std::string(4 + 200, '\0');
    wav[22] = 1, wav[24] = 100, wav[34] = 16;
    Resources::Override("second.wav", wav);
    auto& source = Scenes().Create<AudioSource>("source");
    source.Clip = AudioClip("second.wav");
    source.MixerGroup = "effects";
    Mixer().SetLevel("effects", -20);

    source.Play(0.5f);
    run.RunFor(400ms);
    EXPECT_TRUE(run.Speaker->Played.empty());
    run.RunFor(1s);
    ASSERT_EQ(run.Speaker->Played.size(), 1u);
    EXPECT_FLOAT_EQ(run.Speaker->Played[0].settings.gain, 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    run.RunFor(300ms);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(QtHttpClient, ReportsAnswersBrokenAnswersAndSilence)
{
    struct Case
    {
        QByteArray answer;
        int status;
        std::string body;
    };
    const Case cases[] = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, "hi"},
                          {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", 404, "gone"},
                          {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut", 0, ""},
                          {"", 0, ""}};
    for (const Case& expected : cases)
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection,
                         [&] { server.nextPendingConnection()->write(expected.answer); });

        QtHttpClient client;
        std::optional<HttpResponse> response;
        client.Get("http://127.0.0.1:" + std::to_string(server.serverPort()), expected.status ? 60s : Duration(0.2),
                   [&](HttpResponse answer) { response = std::move(answer); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 60'000));
        EXPECT_EQ(response->status, expected.status);
        EXPECT_EQ(response->body, expected.body);
    }
}

} // namespace
