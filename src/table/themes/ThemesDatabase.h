// What the player can dress the table with. The first background and the first face set are built in, and each of the
// others is a bundle.
#pragma once

#include "engine/stage/Texture.h"

#include <memory>
#include <vector>

namespace Canasta
{

using SpriteList = std::vector<Engine::Sprite>;

struct Background
{
    /// Behind the top bar.
    Engine::Sprite HUD;
    Engine::Sprite BG;
    /// On a tablet in landscape.
    Engine::Sprite BG_TL;
};

/// Each list runs from Two to Ace.
struct CardFaceTheme
{
    SpriteList diamonds;
    SpriteList hearts;
    SpriteList spades;
    SpriteList clubs;
    Engine::Sprite joker;
};

/// A list to choose from.
struct ThemeItem
{
    SpriteList gameIcons;
    std::shared_ptr<const Engine::Bundle> currentBundle;
    /// 0 when no bundle is loaded.
    int currentBundleIndex = 0;

    const Engine::Sprite& GetIcon(int index) const { return gameIcons.at(index); }
    const SpriteList& GetIcons() const { return gameIcons; }
    int GetLength() const { return static_cast<int>(gameIcons.size()); }
    void ResetBundleIndex() { currentBundleIndex = 0; }
};

/// The card backs: the regular ones, then one for each week of the year.
struct OneSpriteThemeItem : ThemeItem
{
    SpriteList gameSprites;
    SpriteList weeklyIcons;
    SpriteList weeklySprites;

    SpriteList GetAllSprites() const;
    SpriteList GetAllIcons() const;
    const Engine::Sprite& GetSprite(int index) const;
    Engine::Sprite GetIconAll(int index) const { return GetAllIcons().at(index); }
    int GetLengthWithWeeklies() const { return static_cast<int>(gameSprites.size() + weeklySprites.size()); }
    const SpriteList& GetDefaultSprites() const { return gameSprites; }
    const SpriteList& GetWeeklySprites() const { return weeklySprites; }
    const SpriteList& GetWeeklyIcons() const { return weeklyIcons; }
};

struct MultipleSpritesThemeItem : ThemeItem
{
    CardFaceTheme defaultCardFace;
    CardFaceTheme bundledCardFace;

    /// Throws when the set's bundle is missing or incomplete.
    const CardFaceTheme& Load(int index);
};

struct MultipleBackgroundsItem : ThemeItem
{
    Background Default;
    Background BundledBackground;

    /// Throws when the background's bundle is missing or incomplete.
    const Background& Load(int index);
};

struct ThemesDatabase
{
    MultipleBackgroundsItem gameBackgrounds;
    OneSpriteThemeItem cardBacks;
    MultipleSpritesThemeItem cardFaceThemes;

    /// The asset, which lasts for the run.
    static ThemesDatabase& Instance();
};

} // namespace Canasta
