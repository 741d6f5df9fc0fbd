#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/GameTypes.h"
#include "table/themes/ThemesDatabase.h"

#include <optional>

namespace Canasta
{

/// The player's choice, as it is stored.
struct ThemesPreferencesData
{
    static constexpr const char* DataCacheKey = "theme-preferences";

    int GameBackgroundIndex = 0;
    /// The weekly backs follow the regular ones.
    int CardBackIndex = 0;
    int CardFaceIndex = 0;

    /// A text that cannot be read is logged, and chooses the first of everything.
    void Load();
    void Save() const;
};

/// Hands out the pictures of the chosen theme, and changes the choice. Where a choice cannot be honoured, the fault is
/// logged and the built-in item takes its place.
class ThemesController final : public Engine::Component
{
public:
    /// Null while no scene holds one.
    static ThemesController* Instance();

    Engine::Event<> OnChangeBackgroundTheme;
    Engine::Event<> OnChangeCardBackTheme;
    Engine::Event<> OnChangeCardFaceTheme;

    ThemesDatabase& GetThemeDatabase() const { return ThemesDatabase::Instance(); }
    ThemesPreferencesData& PreferencesData();

    Engine::Sprite GetCardFace(Rank rank, Suit suit);
    Engine::Sprite GetCardBack();
    Background GetGameBackground();

    /// An index past the end chooses the first item, and a negative one the last.
    void ChangeCurrentGameBackground(int value);
    void ChangeCurrentCardBack(int value);
    void ChangeCurrentCardBackIncludingWeeklies(int value);
    void ChangeCurrentCardFace(int value);
    void OnChangeScreenOrientation() const { OnChangeBackgroundTheme.Raise(); }

private:
    void Change(int& index, int value, int count, const Engine::Event<>& changed);

    std::optional<ThemesPreferencesData> _preferences;
};

} // namespace Canasta
