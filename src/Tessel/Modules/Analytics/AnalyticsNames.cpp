/*
 * Turns the analytics enumerations into the strings that events carry. Each overload passes its
 * value to NameOf with a list of fixed tags, or with none, in which case the lower-case name is
 * used.
 */
#include "Tessel/Modules/Analytics/AnalyticsNames.h"

#include "engine/text/Names.h"
#include "engine/text/Text.h"

#include <initializer_list>

namespace Tessel
{
namespace
{

/// Pins the name that is sent for a value, so that renaming the value cannot break a dashboard.
template <class Enum>
struct AanalyticsNameAttribute
{
    Enum Value;
    // A bare pointer, so give it a string literal.
    const char* Tag;
};

// The first matching tag wins. The fallback puts no underscore between words: EndGame without its
// tag would become "endgame", not "end_game". Enum is deduced from the value alone, which is why
// the lists can be plain braces.
template <class Enum>
std::string NameOf(Enum value, std::initializer_list<AanalyticsNameAttribute<Enum>> attributes = {})
{
    for (const auto& attribute : attributes)
        if (attribute.Value == value)
            return attribute.Tag;
    return Engine::ToLower(Engine::EnumName(value));
}

} // namespace

std::string GetAnalyticsName(AppScreen value)
{
    using enum AppScreen;
    return NameOf(value, {{Game, "game"},
                          {EndGame, "end_game"},
                          {EndRound, "end_round"},
                          {Pause, "pause"},
                          {Settings, "settings"},
                          {Store, "store"},
                          {Restart, "restart"}});
}

std::string GetAnalyticsName(GameEvent value)
{
    using enum GameEvent;
    // These tags equal the lower-case names, so they make a difference only once a value is
    // renamed.
    return NameOf(value, {{Start, "start"}, {Finish, "finish"}, {Win, "win"}, {Lose, "lose"}});
}

std::string GetAnalyticsName(GameMode value)
{
    return NameOf(value, {{GameMode::Default, "default"}});
}

std::string GetAnalyticsName(AdvertisementType value)
{
    using enum AdvertisementType;
    // MediumRect and FastRewarded depend on their tags for the underscore.
    return NameOf(value, {{Banner, "banner"},
                          {Interstitial, "interstitial"},
                          {MediumRect, "medium_rect"},
                          {Rewarded, "rewarded"},
                          {FastRewarded, "fast_rewarded"}});
}

std::string GetAnalyticsName(AdvertisementEvent value)
{
    using enum AdvertisementEvent;
    return NameOf(value, {{Click, "click"}, {Show, "show"}, {Close, "close"}, {Impression, "impression"}});
}

std::string GetAnalyticsName(ThemeItem value)
{
    using enum ThemeItem;
    return NameOf(value, {{CardBack, "card_back"}, {Background, "background"}});
}

std::string GetAnalyticsName(TutorialAction value)
{
    using enum TutorialAction;
    return NameOf(value, {{Open, "open"}, {Finish, "finish"}, {Skip, "skip"}});
}

std::string GetAnalyticsName(TutorialSource value)
{
    // No tags here: FirstOpen is sent as "firstopen", and renaming a value changes what is sent.
    return NameOf(value);
}

std::string GetAnalyticsName(TutorialScreen value)
{
    // Also untagged, so Screen1 is sent as "screen1".
    return NameOf(value);
}

} // namespace Tessel
