/*
 * Checks how theme choices are made, stored and turned into pictures. A test launches the app,
 * optionally puts a stored choice into the preferences, and then creates the controller, whose
 * getters supply the sprites for the current indices. Preferences outlive a kill, which is how a
 * restart is tested. Some pictures come from bundles that are opened when a getter needs them and
 * stay open while a sprite from them is held.
 */
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/scene/World.h"
#include "support/TestRun.h"
#include "table/themes/ThemesController.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace testing;

struct Themes : Test
{
    Testing::TestRun run;

    // The preference is written after the launch but before the controller exists, so the
    // controller finds it. An empty argument writes nothing and leaves what an earlier launch
    // stored, which the restart case needs.
    ThemesController& Launch(const std::string& stored = {})
    {
        run.Launch();
        if (!stored.empty())
            Prefs().SetString("theme-preferences", stored);
        Scenes().Create<ThemesController>("Themes");
        return *ThemesController::Instance();
    }
};

TEST_F(Themes, EveryChoiceHasItsPictures)
{
    ThemesController& themes = Launch();
    const ThemesDatabase& database = themes.GetThemeDatabase();
    std::set<std::string> pictures;
    const auto expectNew = [&](const Sprite& sprite) {
        // The set holds the loaded contents, not the paths, so two names for one identical picture
        // fail, and a missing picture throws at value().
        EXPECT_TRUE(pictures.insert(Resources::Load(sprite.picture).value()).second) << sprite.picture;
    };

    for (int set = 0; set < database.cardFaceThemes.GetLength(); ++set)
    {
        themes.ChangeCurrentCardFace(set);
        expectNew(themes.GetCardFace(Rank::Joker, Suit::Joker));
        // Counts through the suits in blocks of 13: card 14 gives Rank(2) and Suit(1). The joker
        // lies outside this scheme and is checked separately above.
        for (int card = 0; card < 52; ++card)
            expectNew(themes.GetCardFace(Rank(1 + card % 13), Suit(card / 13)));
    }
    for (int set = 0; set < database.gameBackgrounds.GetLength(); ++set)
    {
        themes.ChangeCurrentGameBackground(set);
        const Background background = themes.GetGameBackground();
        std::ranges::for_each(std::array{background.HUD, background.BG, background.BG_TL}, expectNew);
    }
    std::ranges::for_each(database.cardBacks.GetAllSprites(), expectNew);
    EXPECT_THAT(database.cardBacks.weeklySprites, SizeIs(52));
    EXPECT_THAT(database.cardBacks.weeklyIcons, SizeIs(52));
}

// A stored choice is an index into the backs, and the app's icon shows the first of them: a new back goes after these.
TEST_F(Themes, TheShippedBacksKeepTheirPlaces)
{
    const std::vector<std::string> shipped{"crimson", "navy", "plum", "teal", "amber", "onyx", "rose", "forest"};
    const OneSpriteThemeItem& backs = Launch().GetThemeDatabase().cardBacks;
    // The loop indexes both lists directly, so a shorter list must end the test here. Longer ones
    // are fine.
    ASSERT_GE(backs.gameSprites.size(), shipped.size());
    ASSERT_GE(backs.gameIcons.size(), shipped.size());
    for (std::size_t index = 0; index < shipped.size(); ++index)
    {
        const std::string picture = "themes/backs/" + shipped[index] + ".svg";
        EXPECT_EQ(backs.gameSprites[index].picture, picture) << index;
        EXPECT_EQ(backs.gameIcons[index].picture, picture) << index;
    }
}

TEST_F(Themes, AChosenFaceSetComesBackAfterARestart)
{
    Launch().ChangeCurrentCardFace(1);
    run.Kill();
    // Nothing is passed to this launch, so the set can come only from what the choice itself
    // stored before the kill.
    EXPECT_EQ(Launch().GetCardFace(Rank::Ace, Suit::Spades).picture, "bundles/cardfaces.set_1/spades-A.svg");
    EXPECT_EQ(Prefs().GetString("theme-preferences"),
              R"({"GameBackgroundIndex":0,"CardBackIndex":0,"CardFaceIndex":1})");
}

TEST_F(Themes, AnIndexOutsideItsListWraps)
{
    ThemesController& themes = Launch();
    const int regular = themes.GetThemeDatabase().cardBacks.GetLength();
    // There are three face sets, so -1 wraps to 2. For backs, the first index past the regular
    // ones wraps to 0, unless weeklies are included: then it is the first weekly.
    themes.ChangeCurrentCardFace(-1);
    EXPECT_EQ(themes.PreferencesData().CardFaceIndex, 2);
    themes.ChangeCurrentCardBack(regular);
    EXPECT_EQ(themes.PreferencesData().CardBackIndex, 0);
    themes.ChangeCurrentCardBackIncludingWeeklies(regular);
    EXPECT_THAT(themes.GetCardBack().picture, HasSubstr("weekly/01"));
}

TEST_F(Themes, AChoiceThatCannotBeHonouredFallsBackAndStaysStored)
{
    // In turn: an index too high, one below zero, text that is not JSON, and a valid index whose
    // bundle cannot be used. Unlike a new choice, a stored index does not wrap: -1 gives the first
    // back, not the last.
    for (const auto& [stored, logged] : {std::pair{R"({"CardFaceIndex":99})", "CardFaceIndex 99"},
                                         {R"({"CardBackIndex":-1})", "CardBackIndex -1"},
                                         {"{not json", "cannot be read"},
                                         {R"({"CardFaceIndex":2})", "has no references"}})
    {
        ThemesController& themes = Launch(stored);
        // Only the last case uses set 2. Removing its references after the launch is early enough,
        // as the set is opened when a face is asked for.
        Resources::Override("bundles/cardfaces.set_2/references.json", std::nullopt);
        EXPECT_EQ(themes.GetCardFace(Rank::Two, Suit::Hearts).picture, "themes/faces/hearts-2.svg");
        EXPECT_EQ(themes.GetCardBack(), themes.GetThemeDatabase().cardBacks.gameSprites[0]);
        // One message, although two getters have run by now.
        EXPECT_EQ(run.CountLogged(logged), 1) << stored;
        EXPECT_EQ(Prefs().GetString("theme-preferences"), stored);
    }
}

TEST_F(Themes, ABundleStaysOpenUntilItsLastSpriteIsGone)
{
    ThemesController& themes = Launch(R"({"GameBackgroundIndex":2})");
    Sprite held = themes.GetGameBackground().HUD;
    const std::string picture = held.picture;
    themes.ChangeCurrentGameBackground(3);
    // Called for its effect: fetching the new background makes the controller let go of the old
    // one, so only held still keeps bundle 2 open.
    themes.GetGameBackground();
    EXPECT_TRUE(Resources::Exists(picture));

    // Opened a second time while the first is still held.
    themes.ChangeCurrentGameBackground(2);
    themes.GetGameBackground();
    // Giving up the first hold must not close the bundle under the second opening.
    held = {};
    EXPECT_TRUE(Resources::Exists(picture));

    themes.ChangeCurrentGameBackground(0);
    // With held empty and the controller moved on, nobody uses bundle 2 any more and its pictures
    // are gone.
    themes.GetGameBackground();
    EXPECT_FALSE(Resources::Exists(picture));
}

} // namespace
} // namespace Canasta
