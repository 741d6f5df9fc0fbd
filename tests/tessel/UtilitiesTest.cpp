/*
 * Pins the exact results of small helpers: seeded shuffling, text formatting and hashing, layout
 * and slides, texture scaling and reflection. The expected values are literal, so any change in an
 * algorithm, even one that looks equivalent, shows up here. Tests that need frames, a clock or the
 * log launch a run; the others call the helpers directly.
 */
#include "Tessel/Utilities/CurrencyUtilities.h"
#include "Tessel/Utilities/Hashes.h"
#include "Tessel/Utilities/Layout/GridLayoutAdapters.h"
#include "Tessel/Utilities/Layout/UiAnimation.h"
#include "Tessel/Utilities/ListUtils.h"
#include "Tessel/Utilities/Reflection.h"
#include "Tessel/Utilities/TextureHelpers.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/time/TimeProvider.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

#include <numeric>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using Engine::Vec2;
using testing::ElementsAre;

// Starts from 0 to count - 1 in order, so the result shows directly where each number went.
std::vector<int> Shuffled(int count, std::int32_t seed)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    ListUtils::Shuffle(numbers, seed);
    return numbers;
}

TEST(Shuffle, ASeedAlwaysGivesTheSameOrder)
{
    EXPECT_THAT(Shuffled(10, 42), ElementsAre(0, 9, 4, 2, 5, 7, 3, 8, 1, 6));
    EXPECT_THAT(Shuffled(10, 0), ElementsAre(0, 4, 5, 8, 2, 1, 3, 6, 9, 7));
    EXPECT_THAT(Shuffled(2, 1), ElementsAre(0, 1));
    // The sign of a seed is ignored. INT32_MIN has no positive counterpart in 32 bits and is
    // treated like INT32_MAX.
    EXPECT_EQ(Shuffled(108, -42), Shuffled(108, 42));
    EXPECT_EQ(Shuffled(108, INT32_MIN), Shuffled(108, INT32_MAX));

    SeededRandom random(42);
    for (const int expected : {66, 14, 12, 52, 16, 26, 72, 51, 17, 76})
        EXPECT_EQ(random.NextInt(100), expected);
}

struct Visit
{
    std::int64_t LastDate = 0;
    std::optional<bool> Paid;
};
// AppendFields finds the names and values of the fields through this description.
BOOST_DESCRIBE_STRUCT(Visit, (), (LastDate, Paid))

TEST(Texts, ComeOutAsOtherSystemsExpectThem)
{
    const Testing::LaunchedRun run;
    std::string fields;
    UiUtilities::AppendFields(fields, Visit{ITimeProvider::ToLong(Engine::UtcNow())});

    // A channel that falls halfway rounds to the even number: 127.5 gives 128, or 80, and 126.5
    // gives 126, or 7E. MD5 sees one question mark for each character outside ASCII, not for each
    // byte. The CRC text has no leading zeros, hence seven digits for "c". Amounts are cut, not
    // rounded, so 1234.299 ends in .29, yet 0.29 must not drop to 0.28 although 0.29 * 100 falls
    // just below 29 in binary.
    const std::pair<std::string, std::string> cases[] = {
        {ColorUtilities::ToMagenta("a"), "<color=#00FF00FF>a</color>"},
        {ColorUtilities::EncodeColor24({127.5f / 255, 126.5f / 255, 1, 0}), "807EFF"},
        {fields,
         "LastDate: <b><color=#FFFFFFFF>2026-03-04 12:00:00</color></b>\nPaid: <b><color=#FFFF62FF>NULL</color></b>\n"},
        {MD5::Hash("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {MD5::Hash("é€"), MD5::Hash("??")},
        {Crc32Helper::ComputeHexHash("123456789"), "cbf43926"},
        {Crc32Helper::ComputeHexHash("c"), "6b9df6f"},
        {CurrencyUtilities::GetCurrencySymbol("GBP"), "£"},
        {CurrencyUtilities::GetCurrencySymbol("usd"), "usd"},
        {CurrencyUtilities::FormatCurrency(1234.299, "usd"), "1,234.29"},
        {CurrencyUtilities::FormatCurrency(1234.5, "EUR"), "1.234,50"},
        {CurrencyUtilities::FormatCurrency(0.29, "XYZ"), "0.29"},
        {CurrencyUtilities::FormatCurrency(12, ""), "12"},
        {std::to_string(ITimeProvider::ToLong(Engine::DateTime())), "5233041986427387904"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(Crc32Helper::ParseUint(" 6b9df6f "), Crc32Helper::ComputeHash("c"));
    EXPECT_THROW(Crc32Helper::ParseUint("0x1"), std::invalid_argument);
}

TEST(Layout, GridsAdaptToTheirRoomAndToTheScreen)
{
    Testing::LaunchedRun run(R"({"screen": {"width": 540, "height": 1020}})");
    auto& grid = Engine::Scenes().Create<GridLayout>("grid");
    grid.GetObject().Add<NarrowScreenGridLayoutAdapter>().Narrow = {{40, 40}, {10, 10}};
    auto& columns = grid.GetObject().Add<FlexibleColumnsGridLayoutAdapter>();
    columns.MinColumnsCount = 0;
    columns.MaxColumnsCount = 4;

    // Even a width of 10 keeps one column, although the minimum is set to 0, and a width of 1000
    // stops at the maximum of 4. The adapters work during a frame, hence the step after each
    // change.
    for (const auto& [width, expected] : {std::pair(10.0f, 1), {199.0f, 3}, {1000.0f, 4}})
    {
        grid.Size.x = width;
        run.Step();
        EXPECT_EQ(grid.FixedColumnCount, expected);
    }
}

TEST(Layout, ANewSlideReplacesTheOneThatRuns)
{
    Testing::LaunchedRun run;
    auto& panel = Engine::Scenes().Create<RectTransform>("panel");
    panel.Size = {200, 100};
    std::string trace;
    UiAnimation::AnimateHorizontalPanel(panel, true, [&] { trace += "in"; });
    // The slide in starts at once from one panel width, 200, to the left.
    EXPECT_EQ(panel.GetAnchoredPosition(), (Vec2{-200, 0}));

    UiAnimation::AnimateHorizontalPanel(panel, false, -1, [&] { trace += "out"; });
    run.RunFor(500ms);
    EXPECT_EQ(panel.GetAnchoredPosition(), (Vec2{200, 0}));
    // The callback of the replaced slide is dropped, not called early or late.
    EXPECT_EQ(trace, "out");
}

TEST(Textures, ScaleBetweenPixelsAndSurviveEncoding)
{
    Engine::Texture texture(2, 1);
    texture.SetPixel(0, 0, {0, 0, 0, 1});
    const auto scaled = Engine::Texture::Decode(Texture2DHelper::ScaleTexture(texture, 4, 2).EncodePng());
    ASSERT_TRUE(scaled);
    // Lies between the black left pixel and the untouched right one, whose red is 1. The tolerance
    // covers the rounding to 8 bits in the PNG.
    EXPECT_NEAR(scaled->GetPixel(1, 1).r, 0.5, 0.01);
    EXPECT_EQ(scaled->GetPixel(3, 0).r, 1);
    EXPECT_EQ(Texture2DHelper::ChangeFormat(scaled, Engine::TextureFormat::Rgba32), scaled);
}

class Safe
{
public:
    int Label = 1;

private:
    int Doubled() const { return 2 * _code; }
    int _code = 7;
    static constexpr int Made = 3;

    // Stands inside the class so that it can name private members. The lists are bases, public,
    // protected and private members.
    BOOST_DESCRIBE_CLASS(Safe, (), (Label), (), (Doubled, _code, Made))
};

// Adds no members, so _code can only be found through the base.
class Vault : public Safe
{
    BOOST_DESCRIBE_CLASS(Vault, (Safe), (), (), ())
};

TEST(Reflection, FindsOnlyWhatIsNotPublicAndLogsTheRest)
{
    using namespace ReflectionExtensions;
    const Testing::LaunchedRun run;
    const Safe safe;
    EXPECT_EQ(GetReflectedField<int>(safe, "_code"), 7);
    EXPECT_EQ(GetBaseTypeReflectedField<int>(Vault(), "_code"), 7);
    EXPECT_EQ(GetReflectedProperty<int>(safe, "Doubled"), 14);
    EXPECT_EQ((GetReflectedStaticField<int, Safe>("Made")), 3);
    EXPECT_EQ((safe.*GetField<int, Safe>("_code")), 7);
    // A name that exists with another type throws, unlike a name that is not found.
    EXPECT_THROW(GetReflectedField<bool>(safe, "_code"), std::bad_cast);

    // Label is public and therefore counts as not found: the result is the default 0, not its
    // value 1, and the log says so.
    EXPECT_EQ(GetReflectedField<int>(safe, "Label"), 0);
    EXPECT_TRUE(run.Logged("Field Label of type int not found for object of type Safe"));
}

} // namespace
