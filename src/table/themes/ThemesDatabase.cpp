/*
 * Reads the theme database once per run and opens the bundles of backgrounds and card faces on
 * demand. Each of those two lists holds at most one bundle: Load hands the index to SwitchBundle,
 * which drops the old content, opens the new bundle and has a reader function fill the content
 * from its atlas. Index 0 means the built-in content and opens nothing. A missing bundle, asset or
 * sprite throws, and leaves the list at index 0 with its bundled content empty.
 */
#include "table/themes/ThemesDatabase.h"

#include "engine/Runtime.h"
#include "engine/io/Resources.h"
#include "table/TableStyle.h"

/// The assets name a sprite by its picture. All but the backgrounds have a card's shape.
template <>
struct Engine::JsonConverter<Engine::Sprite>
{
    // Only the picture's name is written, so size and bundle are lost here. Reading sets the size
    // again, and GetSprite the bundle.
    static Json Write(const Sprite& sprite) { return sprite.picture; }

    static void Read(const Json& json, Sprite& sprite)
    {
        ReadJson(json, sprite.picture);
        sprite.size = Canasta::TableStyle::CardSize;
    }
};

namespace Canasta
{

// Mirrors the layout of a bundle's "references" asset, which keeps the faces under "set".
struct BundledCardFace
{
    CardFaceTheme set;
};

// The names listed here are those the JSON uses. The current bundle, its index and the bundled
// content are left out because they are state of the run, not part of the asset.
BOOST_DESCRIBE_STRUCT(Background, (), (HUD, BG, BG_TL))
BOOST_DESCRIBE_STRUCT(CardFaceTheme, (), (diamonds, hearts, spades, clubs, joker))
BOOST_DESCRIBE_STRUCT(BundledCardFace, (), (set))
BOOST_DESCRIBE_STRUCT(OneSpriteThemeItem, (), (gameIcons, gameSprites, weeklyIcons, weeklySprites))
BOOST_DESCRIBE_STRUCT(MultipleSpritesThemeItem, (), (gameIcons, defaultCardFace))
BOOST_DESCRIBE_STRUCT(MultipleBackgroundsItem, (), (gameIcons, Default))
BOOST_DESCRIBE_STRUCT(ThemesDatabase, (), (gameBackgrounds, cardBacks, cardFaceThemes))

namespace
{

using namespace Engine;

/// An open bundle and its atlas, which finds a sprite by name.
class ThemeBundle
{
public:
    explicit ThemeBundle(std::string name) : _name(std::move(name)), _bundle(Resources::OpenBundle(_name))
    {
        if (!_bundle)
            throw std::runtime_error("The bundle " + _name + " is missing.");
        // The atlas must come first, since GetSprite looks up every name in it.
        _atlas = LoadAsset<std::map<std::string, Sprite>>("atlas");
    }

    const std::shared_ptr<const Bundle>& GetBundle() const { return _bundle; }

    template <class T>
    T LoadAsset(const std::string& asset) const
    {
        // For the bundle "cardfaces.set_2" and the asset "atlas", the path is
        // "bundles/cardfaces.set_2/atlas".
        std::optional<T> loaded = Resources::LoadAsset<T>("bundles/" + _name + "/" + asset);
        if (!loaded)
            ThrowMissing(asset);
        return std::move(*loaded);
    }

    Sprite GetSprite(const std::string& name) const
    {
        const auto found = _atlas.find(name);
        // A name whose picture does not exist counts as missing too, so an incomplete bundle fails
        // while it loads and not when the sprite is drawn.
        if (found == _atlas.end() || !Resources::Exists(found->second.picture))
            ThrowMissing(name);
        Sprite sprite = found->second;
        sprite.bundle = _bundle;
        return sprite;
    }

    // Never returns, so its callers can use the value they checked without another branch.
    [[noreturn]] void ThrowMissing(const std::string& what) const
    {
        throw std::runtime_error("The bundle " + _name + " has no " + what + ".");
    }

private:
    // Must stay declared before the bundle, which is opened with this name: members are
    // initialised in the order of their declaration.
    std::string _name;
    std::shared_ptr<const Bundle> _bundle;
    std::map<std::string, Sprite> _atlas;
};

CardFaceTheme ReadCardFaces(const ThemeBundle& bundle)
{
    constexpr std::size_t RanksInSuit = 13;
    CardFaceTheme faces = bundle.LoadAsset<BundledCardFace>("references").set;
    for (SpriteList* suit : {&faces.diamonds, &faces.hearts, &faces.spades, &faces.clubs})
    {
        // Faces are found by their place in the list, so a list of 12 would shift or lose cards.
        // It is refused as a whole.
        if (suit->size() != RanksInSuit)
            bundle.ThrowMissing("complete set of faces");
        // The asset gives only names; each entry is overwritten with the full sprite from the
        // atlas.
        for (Sprite& face : *suit)
            face = bundle.GetSprite(face.picture);
    }
    faces.joker = bundle.GetSprite(faces.joker.picture);
    return faces;
}

Background ReadBackground(const ThemeBundle& bundle)
{
    return {.HUD = bundle.GetSprite("HUD_BG"), .BG = bundle.GetSprite("BG"), .BG_TL = bundle.GetSprite("BGT")};
}

/// Lets go of the list's bundle and, for any index but 0, opens that one instead.
template <class Content>
void SwitchBundle(ThemeItem& list, Content& content, const std::string& prefix, int index,
                  Content (*read)(const ThemeBundle&))
{
    // Index 0 is let through even when it is current, so that asking for it always clears the
    // bundled content.
    if (index != 0 && index == list.currentBundleIndex)
        return;
    // The old content goes before the new bundle is opened, so the list never holds two, and a
    // failure below leaves it in the state of index 0.
    content = {};
    list.currentBundle.reset();
    list.ResetBundleIndex();
    if (index == 0)
        return;

    const ThemeBundle bundle(prefix + std::to_string(index));
    content = read(bundle);
    list.currentBundle = bundle.GetBundle();
    // Recorded last: if reading throws, the index stays 0 and the next request for this bundle
    // tries again.
    list.currentBundleIndex = index;
}

// The first list is taken by value, so the database's own list is not extended.
SpriteList Joined(SpriteList first, const SpriteList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct LoadedDatabase
{
    // Throws if the asset is missing, as nothing can stand in for it.
    ThemesDatabase database = Resources::LoadAsset<ThemesDatabase>("ThemesDatabase").value();
};

} // namespace

SpriteList OneSpriteThemeItem::GetAllSprites() const
{
    return Joined(gameSprites, weeklySprites);
}

SpriteList OneSpriteThemeItem::GetAllIcons() const
{
    return Joined(gameIcons, weeklyIcons);
}

const Sprite& OneSpriteThemeItem::GetSprite(int index) const
{
    // With 10 regular and 3 weekly sprites, index 9 is the last regular one, 12 is the third
    // weekly one, and 13 throws.
    return index < std::ssize(gameSprites) ? gameSprites.at(index) : weeklySprites.at(index - gameSprites.size());
}

const CardFaceTheme& MultipleSpritesThemeItem::Load(int index)
{
    SwitchBundle(*this, bundledCardFace, "cardfaces.set_", index, ReadCardFaces);
    // Refers to a member that the next switch of bundle overwrites, so copy what must last.
    return index == 0 ? defaultCardFace : bundledCardFace;
}

const Background& MultipleBackgroundsItem::Load(int index)
{
    SwitchBundle(*this, BundledBackground, "backgrounds.set_", index, ReadBackground);
    return index == 0 ? Default : BundledBackground;
}

ThemesDatabase& ThemesDatabase::Instance()
{
    return PerRun<LoadedDatabase>().database;
}

} // namespace Canasta
