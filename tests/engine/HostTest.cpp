/*
 * Checks the engine on its Qt host: which pixels the window paints and how often, how it cuts
 * outlines into parts, how it takes mouse, keys and sound, and how HTTP answers come back. The
 * window tests share a fixture that launches a run with one red card. Each then follows the same
 * path: change the scene, step the run so that the change takes effect, and grab the window to
 * read colours at world positions. Two further fixtures build on it, one for a turning card and
 * one for frames paced by the real clock. The tests of parts and strips work on plain pictures and
 * rectangles and need no run.
 */
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/qt/PictureCache.h"
#include "engine/qt/QtHttpClient.h"
#include "engine/routines/Tween.h"
#include "engine/scene/World.h"
#include "engine/stage/Input.h"
#include "engine/stage/Renderer.h"
#include "engine/time/FrameTime.h"
#include "support/Ui.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gmock/gmock.h>

#include <random>

namespace
{

using namespace Engine;
using namespace std::chrono_literals;

// A launched run with a window and a red card at (1, 2) of sorting order 10. Tests place their own
// objects around that order, lower to lie beneath the card and higher to cover it.
struct Window : testing::Test
{
    Testing::TestRun run{R"({"base": "phone"})"};
    Testing::Ui ui{run};
    SceneObject* card = nullptr;

    Window()
    {
        run.WithWindow = true;
        run.Launch();
        // The override stands before the card names the picture, so nothing has to be found on
        // disk.
        Resources::Override("red.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)");
        card = &Scenes().CreateObject("card");
        card->SetLocalPosition({1, 2});
        card->Add<Renderer>(Sprite{"red.svg"}, 10);
        run.Step();
    }

    // Grabs the whole window anew for each call, so it shows the last step's state. Code that
    // reads many points of one frame grabs once and maps the points itself.
    QColor ColorAt(Vec2 world) const { return ui.Grab().pixelColor(ui.PointOf(world).toPoint()); }
};

TEST_F(Window, DrawsRenderersWhereTheyLieInTheirOrder)
{
    // The label is a child of the card but has order 5 against the card's 10, so the card covers
    // it. Raised to 15 it comes out on top: the order decides, not the parentage.
    auto& label = card->CreateChild("label").Add<Renderer>(Label{.background = {0, 0, 1, 1}}, 5);
    run.Step();
    EXPECT_EQ(ColorAt({1, 2}), Qt::red);
    EXPECT_EQ(ColorAt({1, -2}), Qt::black);

    label.SetSortingOrder(15);
    run.Step();
    EXPECT_EQ(ColorAt({1, 2}), Qt::blue);

    // The child goes with its parent, so neither red nor blue is left here.
    card->Destroy();
    run.Step();
    EXPECT_EQ(ColorAt({1, 2}), Qt::black);
}

/// A card of fine upright lines, black on white, which show at once how its picture was shrunk or stretched.
struct TurningCard : Window
{
    // Initialised after the base constructor has launched the run, which is what makes the scenes
    // available here.
    SceneObject& turning = Scenes().CreateObject("turning");

    TurningCard()
    {
        std::string lines;
        // Draws 32 black lines at x = 0, 2, ... 62, each one unit wide, so that black and white
        // columns of equal width alternate. At 1.6 world units for 64 columns, a column is 0.025
        // wide.
        for (int x = 0; x < 64; x += 2)
            lines += fmt::format(R"(<rect x="{}" width="1" height="64"/>)", x);
        Resources::Override("lines.svg", R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" fill="#fff"/>)" +
                                             lines + "</svg>");
        turning.Add<Renderer>(Sprite{"lines.svg", {1.6f, 1.6f}}, 20);
    }

    // Samples the card in its own coordinates and maps them through its pose, so the points stay
    // on the card however it is turned. The step of 0.02 is finer than a column of 0.025, so no
    // line in the range is skipped, and 0.6 stays clear of the card's edge at 0.8.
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
        // The cosine of 78 degrees is about 0.21, so 1.6 units of width shrink to about 0.33.
        turning.SetLocalPose({{-1, -2}, {0, 78, tilt}, {1, 1}});
        run.Step();
        // Black and white in equal parts blend to a grey near 128. A sample near 0 or 255 would be
        // a line picked out whole.
        EXPECT_THAT(Greys(), testing::Each(testing::AllOf(testing::Gt(70), testing::Lt(185)))) << "tilted by " << tilt;
    }
}

// The narrow picture of the turn is no stand-in for the flat card, which would show its lines blurred.
TEST_F(TurningCard, ShowsItsLinesSharpAsItGrowsAfterTheTurn)
{
    turning.SetLocalPose({{-1, -2}, {0, 78, 0}, {1, 1}});
    run.Step();
    // The grab has the narrow picture drawn first. Without it there would be none that the flat
    // card could wrongly take over.
    ui.Grab();
    turning.SetLocalPose({{-1, -2}, {}, {1.05f, 1.05f}});
    run.Step();
    const std::vector<int> greys = Greys();
    // Sharp lines give samples near 0 and near 255, while a stretched narrow picture would leave
    // them all close to one grey.
    EXPECT_GT(std::ranges::max(greys) - std::ranges::min(greys), 200);
}

TEST_F(Window, AFadingPictureShowsEveryOpacityWhereItLies)
{
    Renderer& picture = *card->Get<Renderer>();
    for (const float opacity : {0.5f, 0.25f, 1.0f})
    {
        // Red over a black table keeps its share of the opacity: 0.25 gives 255 * 0.25, about 64.
        // The last value goes back up to full.
        picture.SetOpacity(opacity);
        run.Step();
        EXPECT_NEAR(ColorAt({1, 2}).red(), 255 * opacity, 3) << opacity;
    }

    // The card moves while it cannot be seen. When it fades in again it must appear at the new
    // place and leave nothing at the old one.
    picture.SetOpacity(0);
    card->SetLocalPosition({-1, 2});
    run.Step();
    EXPECT_EQ(ColorAt({-1, 2}), Qt::black);
    picture.SetOpacity(0.5f);
    run.Step();
    EXPECT_NEAR(ColorAt({-1, 2}).red(), 128, 3);
    EXPECT_EQ(ColorAt({1, 2}), Qt::black);
}

TEST_F(Window, AnOutlineDrawnInPartsShowsNoSeamAndWhatItEncloses)
{
    SceneObject& outline = Scenes().CreateObject("outline");
    outline.SetLocalPosition({1, 2});
    // Centred on (1, 2) and 2 wide, the plate has its left edge at x = 0, so the points at x =
    // 0.05 below run down its left side.
    const Plate tall{.size = {2, 6}, .cornerRadius = 0.3f, .line = {1, 0.8f, 0.2f, 1}, .lineWidth = 0.1f, .glow = 0.2f};
    outline.Add<Renderer>(tall, 20).SetOpacity(0.6f);
    run.Step();

    const QImage shown = ui.Grab();
    const QPoint top = ui.PointOf({0.05f, 3.5f}).toPoint();
    const QPoint bottom = ui.PointOf({0.05f, 0.5f}).toPoint();
    // A part of a frame is at most 95 rows high, so more than 200 rows cross at least two joints
    // between parts.
    ASSERT_GT(bottom.y() - top.y(), 200);
    // At opacity 0.6 an overlap of two parts would be painted twice and a gap not at all. Either
    // would show as a row of another colour.
    for (int y = top.y(); y <= bottom.y(); ++y)
        ASSERT_EQ(shown.pixelColor(top.x(), y), shown.pixelColor(top.x(), top.y())) << "row " << y;
    EXPECT_EQ(ColorAt({1, 2}), Qt::red);
}

// Pictures that only move are placed again alone, and the table looks as it would if all of it were laid out anew:
// under an outline that moves or stays, turned or upright, and beside others that stay where they are.
TEST_F(Window, PicturesThatOnlyMoveShowWhereALayoutWouldPutThem)
{
    SceneObject& hand = Scenes().CreateObject("hand");
    hand.CreateChild("label").Add<Renderer>(Label{.background = {0, 0, 1, 1}}, 5);
    // Lies alone in its corner with the lowest order of all. Switching it between 1 and 2
    // therefore changes nothing to see, but makes the table be laid out anew for comparison.
    auto& other = Scenes().CreateObject("other").Add<Renderer>(Sprite{"red.svg"}, 1);
    other.GetObject().SetLocalPosition({-1, -2});
    SceneObject& outline = Scenes().CreateObject("outline");
    const Plate frame{
        .size = {2, 2}, .cornerRadius = 0.3f, .line = {1, 0.8f, 0.2f, 1}, .lineWidth = 0.1f, .glow = 0.2f};
    outline.Add<Renderer>(frame, 20).SetOpacity(0.6f);
    outline.SetLocalPosition({1, 2});
    std::vector<SceneObject*> pile;
    for (int i = 0; i < 8; ++i)
    {
        pile.push_back(&Scenes().CreateObject("pile"));
        pile.back()->Add<Renderer>(Sprite{"red.svg", {0.6f, 0.9f}}, 10 + i).SetTint({1, 0.1f * i, 1, 1});
        pile.back()->SetLocalPosition({0.1f * i, 0});
    }
    run.Step();
    // Draws the first layout, so that what follows is a mere move of pictures already placed.
    ui.Grab();

    card->SetLocalPosition({-1, 2});
    hand.SetLocalPose({{1, -1}, {0, 0, 30}, {1.5f, 1.5f}});
    outline.SetLocalPosition({-1, 1.5f});
    run.Step();
    QImage moved = ui.Grab();
    EXPECT_EQ(ColorAt({-1, 2}), Qt::red);
    EXPECT_EQ(ColorAt({1, 2}), Qt::black);
    EXPECT_EQ(ColorAt({1, -1}), Qt::blue);
    other.SetSortingOrder(2);
    run.Step();
    EXPECT_EQ(ui.Grab(), moved);

    // The fixed seed gives the same moves in each run, so a failure at a given step can be
    // repeated.
    std::mt19937 chance(7);
    const auto anywhere = [&] { return std::uniform_real_distribution<float>(-1.5f, 1.5f)(chance); };
    for (int step = 0; step < 12; ++step)
    {
        // About a third of the pile moves in a step. Of those, about half stay upright and the
        // rest turn by up to 30 degrees either way (20 * 1.5).
        for (SceneObject* picture : pile)
            if (chance() % 3 == 0)
                picture->SetLocalPose({{anywhere(), anywhere()}, {0, 0, chance() % 2 ? 0 : 20 * anywhere()}, {1, 1}});
        // The outline moves in steps 0, 4 and 8 and stays in the others, so both cases are met
        // while pictures move beneath it.
        if (step % 4 == 0)
            outline.SetLocalPosition({anywhere(), anywhere()});
        run.Step();
        moved = ui.Grab();
        other.SetSortingOrder(other.GetSortingOrder() == 1 ? 2 : 1);
        run.Step();
        ASSERT_EQ(ui.Grab(), moved) << "step " << step;
    }
}

// A layout that fails half-way leaves the pictures of the one before on the screen, and some of their renderers may be
// gone. So the next drawing, even of a mere fading, lays the table out again.
TEST_F(Window, ATableWhoseLayoutFailedIsLaidOutAgainAtTheNextFading)
{
    auto& doomed = Scenes().CreateObject("doomed").Add<Renderer>(Sprite{"red.svg"}, 5);
    doomed.GetObject().SetLocalPosition({-1, -2});
    run.Step();
    ASSERT_EQ(ColorAt({-1, -2}), Qt::red);

    Resources::Override("blue.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#00f"/></svg>)");
    int failures = 1;
    SetRasteriser([&](const Renderer::Content& content, Color tint, QSize size) {
        // The count goes down only for the blue picture, because the tests before it cut the
        // condition short. Its first drawing finds 1 and throws; the next finds 0 and goes
        // through.
        if (const auto* sprite = std::get_if<Sprite>(&content);
            sprite && sprite->picture == "blue.svg" && failures-- > 0)
            throw std::runtime_error("The picture cannot be drawn.");
        return Rasterise(content, tint, size);
    });
    // The destruction and the new picture fall into one step, so the layout that fails is the very
    // one that should have let go of the destroyed renderer.
    doomed.GetObject().Destroy();
    Scenes().CreateObject("new").Add<Renderer>(Sprite{"blue.svg"}, 20);
    run.Step();
    ui.Grab();
    EXPECT_THAT(run.TakeUncaught(), testing::ElementsAre(testing::HasSubstr("The picture cannot be drawn.")));

    card->Get<Renderer>()->SetOpacity(0.5f);
    run.Step();
    // The fading alone brings all three up to date: the card at half its red, the destroyed
    // picture gone, and the new one drawn at the second try.
    EXPECT_NEAR(ColorAt({1, 2}).red(), 128, 3);
    EXPECT_EQ(ColorAt({-1, -2}), Qt::black);
    EXPECT_EQ(ColorAt({0, 0}), Qt::blue);
}

// Pictures that are off the table are kept for their next use up to a screenful, and those used longest ago go first.
// A drawing of nothing, between two scenes, forgets nothing.
TEST_F(Window, KeepsPicturesOffTheTableUpToAScreenfulTheLatestUsedFirst)
{
    int rasterised = 0;
    SetRasteriser([&](const Renderer::Content&, Color, QSize size) {
        ++rasterised;
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    });
    QQuickWindow& window = *DeviceWindow::Current();
    PictureCache cache(window);
    // Half the width and half the height in device pixels is a quarter of the screen's area, so
    // four such pictures make a screenful.
    const QSize quarterScreen = window.size() * window.effectiveDevicePixelRatio() / 2;
    std::vector<Renderer*> pictures;
    for (int i = 0; i < 6; ++i)
    {
        pictures.push_back(&Scenes().CreateObject("picture").Add<Renderer>(Sprite{"red.svg"}, 1));
        // The differing tints make six pictures out of one file, so none can be served with
        // another's.
        pictures.back()->SetTint({1, 1, 1, 0.1f * static_cast<float>(i + 1)});
    }
    // How many pictures a drawing of these had to rasterise.
    const auto draw = [&](std::initializer_list<int> shown) {
        const int before = rasterised;
        for (const int picture : shown)
            cache.Get(*pictures[picture], quarterScreen, false);
        // Closes the drawing. What was not asked for since the last one now counts as off the
        // table.
        cache.EndDrawing();
        return rasterised - before;
    };

    // With the fifth drawn, the other four are off the table. That is exactly a screenful, so all
    // are kept.
    for (int picture = 0; picture < 5; ++picture)
        ASSERT_EQ(draw({picture}), 1) << picture;
    EXPECT_EQ(draw({}), 0);
    // Besides proving that all five survived, this order makes picture 0 the one used longest ago.
    for (int picture = 0; picture < 5; ++picture)
        EXPECT_EQ(draw({picture}), 0) << "after the empty drawing, " << picture;

    // Five quarters of a screen are now off the table, and the one used longest ago goes.
    EXPECT_EQ(draw({5}), 1);
    for (const int picture : {1, 2, 3, 4, 5})
        EXPECT_EQ(draw({picture}), 0) << picture;
    // Asked for last, since drawing it brings it back into the cache and would push out another.
    EXPECT_EQ(draw({0}), 1);
}

TEST_F(Window, DrawsNothingWhileNothingChanges)
{
    const QSignalSpy drawn(DeviceWindow::Current(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drawn.isEmpty(); }));
    // Lets drawings that are still under way finish, so that they are not counted against the idle
    // frames.
    QTest::qWait(50);
    const auto before = drawn.size();
    run.Step(30);
    QTest::qWait(50);
    EXPECT_EQ(drawn.size(), before);

    // A real change must still be drawn, which shows that the window was idle and not stuck.
    card->SetLocalPosition({});
    run.Step();
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn.size() > before; }));
}

/// The window runs the frames by its timer, on the real clock, with a card whose border breathes in steps.
struct Pacing : Window
{
    int frames = 0;
    QElapsedTimer sinceFrame;

    Pacing()
    {
        Time().TargetFrameRate = 60;
        Renderer& border = *card->Get<Renderer>();
        TweenValue(*card, 0.75f, 0.4f, 1, [&border](float alpha) { border.SetOpacity(alpha); })
            .SetSteps(6)
            .SetLoops(Tween::Forever, true);
        // The run's clock moves only when it is advanced. Each frame adds the real time since the
        // one before, so game time keeps pace with the wall clock.
        Runtime::Current().OnFrameEnded.Subscribe(*card, [this] {
            run.Clock->Advance(Duration(static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9));
            sinceFrame.start();
            ++frames;
        });
    }

    /// Once the window has had the time to find that nothing happens.
    int FramesInASecondAfterAWhile()
    {
        // The end of the first frame reads this timer, so it has to be running before the window
        // starts its frames.
        sinceFrame.start();
        // The offscreen platform says that it keeps no smallest size for the window.
        const QtMessageHandler failOnWarning =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        DeviceWindow::Current()->Run();
        qInstallMessageHandler(failOnWarning);
        QTest::qWait(2000);
        // Only the second after the settling time is counted, so the count is also the rate per
        // second.
        frames = 0;
        QTest::qWait(1000);
        return frames;
    }
};

// Moves the card a little in each frame and never finishes by itself; it ends with the object it
// was started on.
Routine Wander(SceneObject* card)
{
    for (float x = 1;; x += 0.001f)
    {
        card->SetLocalPosition({x, 2});
        co_await NextFrame();
    }
}

TEST_F(Pacing, ABreathingBorderAloneHasAFrameForEachOfItsSteps)
{
    // Six steps in a pass of one second need only a few frames, far below the target rate of 60.
    EXPECT_LT(FramesInASecondAfterAWhile(), 25);
}

// Only what endless loops change is no activity.
TEST_F(Pacing, AnythingElseThatChangesTheTableKeepsTheFramesAtFullRate)
{
    StartRoutine(*card, Wander(card));
    EXPECT_GT(FramesInASecondAfterAWhile(), 40);
}

TEST_F(Window, TheMouseIsAFingerAtAnySizeAndEscapeIsTheBackKey)
{
    int clicks = 0;
    card->Add<Collider>(Rect::Around({}, {0.2f, 0.2f})).OnPointerClick.Subscribe(*card, [&] { ++clicks; });
    DeviceWindow::Current()->resize(900, 500);
    // Delivers the resize first, because the points to tap are worked out from the window's size.
    QCoreApplication::processEvents();
    ui.Tap(ui.PointOf({1, 2}));
    // Half a unit below the card's centre is outside the collider, so only the first tap counts.
    ui.Tap(ui.PointOf({1, 1.5f}));
    EXPECT_EQ(clicks, 1);

    ui.PressBack();
    EXPECT_TRUE(Input().WentDown(Key::Back));
    ui.PressKey(Qt::Key_D);
    // Back was pressed before D and must no longer count as just gone down.
    EXPECT_TRUE(Input().WentDown(Key::D) && !Input().WentDown(Key::Back));
}

// Qt's software renderer fills 96 runs of pixels or more on other threads, which is what the parts avoid.
constexpr int RunsFilledOnOneThread = 95;

const Plate Glowing{
    .size = {0.9f, 1.2f}, .cornerRadius = 0.12f, .line = {1, 1, 1, 1}, .lineWidth = 0.035f, .glow = 0.12f};

TEST(DrawnParts, AnOutlineIsItsFrameInPartsThatHoldAllOfItsPaint)
{
    struct Case
    {
        Renderer::Content content;
        QSize size;
        bool framed;
    };
    Plate round = Glowing;
    round.cornerRadius = 0.4f, round.lineWidth = 0.1f, round.glow = 0;
    Plate filled = Glowing;
    filled.fill = {0, 0, 1, 0.5f};
    // The last field tells whether the middle is left out of the parts. It is not for an outline
    // of too few pixels, for a plate with a fill, or for a label.
    const Case cases[] = {{Glowing, {60, 80}, true},
                          {Glowing, {230, 420}, true},
                          {round, {45, 57}, true},
                          {round, {300, 400}, true},
                          {Glowing, {3, 3}, false},
                          {filled, {230, 300}, false},
                          {Label{.text = "7", .box = {1, 1}}, {40, 40}, false}};
    for (const Case& shown : cases)
    {
        SCOPED_TRACE(testing::Message() << shown.size.width() << "x" << shown.size.height());
        const QImage picture = Rasterise(shown.content, {}, shown.size);
        const std::vector<QRect> parts = DrawnParts(shown.content, shown.size);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
            {
                // Parts may not overlap, or translucent paint would be laid on twice. A pixel that
                // no part holds must be fully transparent, or paint would be lost.
                const auto holding =
                    std::ranges::count_if(parts, [&](const QRect& part) { return part.contains(x, y); });
                ASSERT_LE(holding, 1) << x << "," << y;
                ASSERT_TRUE(holding == 1 || qAlpha(picture.pixel(x, y)) == 0) << x << "," << y;
            }
        EXPECT_EQ(
            std::ranges::none_of(parts, [&](const QRect& part) { return part.contains(picture.rect().center()); }),
            shown.framed);
        for (const QRect& part : parts)
            EXPECT_TRUE(!shown.framed || part.height() <= RunsFilledOnOneThread);
    }
}

TEST(StripsUnder, WhatTheFramesOfOutlinesCrossIsCutIntoStripsThatFillFewRunsEach)
{
    const auto frame = [](QPoint corner, QSize size) {
        std::vector<QRect> parts = DrawnParts(Glowing, size);
        for (QRect& part : parts)
            part.translate(corner);
        return parts;
    };
    // The first outline ends at 158 + 153 = 311, where the second begins, so the two touch. The
    // other pair stands side by side on the same 120 rows.
    std::vector<QRect> stacked = frame({560, 158}, {142, 153});
    std::ranges::copy(frame({560, 311}, {123, 153}), std::back_inserter(stacked));
    std::vector<QRect> besideEachOther = frame({100, 400}, {110, 120});
    std::ranges::copy(frame({220, 400}, {95, 120}), std::back_inserter(besideEachOther));

    struct Case
    {
        QRect area;
        const std::vector<QRect>& outlines;
        bool whole;
    };
    // Uncut are the area inside the hollow of the upper outline and the one from row 600, below
    // the end of the lower outline at 311 + 153 = 464.
    const Case cases[] = {{{0, 0, 1280, 800}, stacked, false},        {{552, 150, 96, 128}, stacked, false},
                          {{600, 190, 60, 90}, stacked, true},        {{0, 600, 1280, 200}, stacked, true},
                          {{0, 0, 412, 892}, besideEachOther, false}, {{90, 390, 240, 140}, besideEachOther, false}};
    for (const Case& under : cases)
    {
        SCOPED_TRACE(testing::Message() << under.area.x() << "," << under.area.y());
        const std::vector<QRect> strips = StripsUnder(under.area, under.outlines);
        EXPECT_EQ(strips.size() == 1, under.whole);
        int row = 0;
        for (const QRect& strip : strips)
        {
            // Strips are given relative to the area. Each has its full width and begins where the
            // last ended, so there is neither gap nor overlap.
            EXPECT_EQ(strip, QRect(0, row, under.area.width(), strip.height()));
            row += strip.height();
            const QRect onScreen = strip.translated(under.area.topLeft());
            int runs = 0;
            // Each part that crosses a row counts as one run. Beside each other, two outlines have
            // at least four sides on a middle row, so a strip there can hold at most 23 rows (4 *
            // 23 = 92).
            for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
                runs += static_cast<int>(std::ranges::count_if(under.outlines, [&](const QRect& part) {
                    return part.intersects(QRect(onScreen.left(), y, onScreen.width(), 1));
                }));
            EXPECT_LE(runs, RunsFilledOnOneThread);
        }
        EXPECT_EQ(row, under.area.height());
    }
}

TEST(AudioSource, PlaysAfterItsDelayThroughTheMixerAndEndsWithItsClip)
{
    Testing::LaunchedRun run;
    auto& source = Scenes().Create<AudioSource>("source");
    source.Clip = Testing::SilentClip("second.wav", 1);
    source.MixerGroup = "effects";
    // A level of -20 decibels is a gain of 10^(-20/20) = 0.1, which the speaker must receive
    // below.
    Mixer().SetLevel("effects", -20);

    source.Play(0.5f);
    // The clip should sound from 0.5 s to 1.5 s. The checks fall at 0.4 s, before it, at 1.4 s,
    // within it, and at 1.7 s, after it.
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
    // Status 0 with an empty body stands for no whole answer. The third case promises 99 bytes and
    // sends three, and not even its status line or those three bytes are reported.
    const Case cases[] = {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, "hi"},
                          {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", 404, "gone"},
                          {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut", 0, ""},
                          {"", 0, ""}};
    for (const Case& expected : cases)
    {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        // Writes as soon as a client connects and leaves the connection open, so the cut and the
        // silent case can end only by the client's time-out.
        QObject::connect(&server, &QTcpServer::newConnection,
                         [&] { server.nextPendingConnection()->write(expected.answer); });

        QtHttpClient client;
        std::optional<HttpResponse> response;
        // Whole answers get a minute, so a slow machine does not fail them. The others have to run
        // out of time, so they get only 0.2 s.
        client.Get("http://127.0.0.1:" + std::to_string(server.serverPort()), expected.status ? 60s : Duration(0.2),
                   [&](HttpResponse answer) { response = std::move(answer); });
        // Waiting here runs the event loop that serves both the server and the client.
        ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 60'000));
        EXPECT_EQ(response->status, expected.status);
        EXPECT_EQ(response->body, expected.body);
    }
}

} // namespace
