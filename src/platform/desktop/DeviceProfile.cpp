/*
 * Builds the description of the played device from JSON and turns it into the facts that the
 * engine reads. Loading layers the given members over a built-in profile, checks the result, and
 * only then fills an empty country or language from the system. Lengths stay in dp measured from
 * the top left until ToFacts converts them to pixels measured from the bottom left. Problems met
 * while loading surface as a ProfileError that names the profile.
 */
#include "platform/desktop/DeviceProfile.h"

#include "engine/io/Resources.h"

#include <QLocale>
#include <fmt/format.h>

#include <filesystem>

namespace Platform
{
namespace
{

using Engine::Json;

void Require(bool holds, const std::string& problem)
{
    if (!holds)
        throw ProfileError(problem);
}

std::optional<Json> BuiltIn(const std::string& name)
{
    return Engine::Resources::LoadAsset<Json>("devices/" + name);
}

// Works from the bottom up: the base is applied first, so that the members in `json` overwrite it.
// A built-in profile may name a base too, but gets no default one, which ends the recursion at a
// profile that names none.
void ApplyOverBase(const Json& json, const std::string& defaultBase, DeviceProfile& profile)
{
    Require(json.is_object(), "a profile is a JSON object");
    std::string base = defaultBase;
    Engine::ReadMember(json, "base", base);
    if (!base.empty())
    {
        const std::optional<Json> builtIn = BuiltIn(base);
        Require(builtIn.has_value(), fmt::format("there is no built-in profile \"{}\"", base));
        ApplyOverBase(*builtIn, "", profile);
    }
    Engine::ReadJson(json, profile);
}

void Validate(const DeviceProfile& profile)
{
    const auto& [width, height] = profile.screen;
    const auto& [left, top, right, bottom] = profile.safeInsets;
    // The shorter and the longer side are checked, so the limits are the same for a device held
    // upright or on its side.
    Require(std::min(width, height) >= 200 && std::max(width, height) <= 4000,
            "each side of the screen must be 200 to 4000 dp");
    Require(profile.density >= 0.5f && profile.density <= 8, "the density must be 0.5 to 8");
    // On a screen 800 dp wide, left and right may add up to 400 at most.
    Require(std::min({left, top, right, bottom}) >= 0 && left + right <= width / 2.0f && top + bottom <= height / 2.0f,
            "the safe insets must leave at least half of the screen");
    Require(profile.ads == "fill" || profile.ads == "no-fill", R"("ads" must be "fill" or "no-fill")");
    Require(profile.remoteConfig.is_object(), R"("remoteConfig" must be an object)");
}

// A profile is a few hundred bytes. The disk reads only a plain file, since a device such as /dev/zero never ends, and
// no more than the limit, since a file of the kernel's such as /proc/self/pagemap says that it is empty and never ends
// either.
std::string ReadProfileFile(const std::string& file)
{
    constexpr std::size_t MaxSize = 1 << 20;
    std::string content = Engine::DiskFileSystem().Read(file, MaxSize);
    Require(content.size() <= MaxSize, "it is larger than 1 MB");
    return content;
}

void FillFromSystem(DeviceProfile& profile)
{
    // The C locale stands for no real language or country, so US English takes its place.
    const QLocale locale = QLocale::system().language() == QLocale::C ? QLocale("en_US") : QLocale::system();
    if (profile.country.empty())
        profile.country = QLocale::territoryToCode(locale.territory()).toStdString();
    if (profile.language.empty())
        profile.language = QLocale::languageToCode(locale.language()).toStdString();
}

} // namespace

DeviceProfile DeviceProfile::Load(const std::string& nameOrFile)
{
    try
    {
        const std::optional<Json> builtIn = BuiltIn(nameOrFile);
        // A built-in name wins over a file of the same name, and is loaded as a profile that holds
        // nothing but that base.
        return FromJson(builtIn ? Json{{"base", nameOrFile}} : Engine::ParseJson(ReadProfileFile(nameOrFile)));
    }
    catch (const std::runtime_error& error)
    {
        throw ProfileError(fmt::format("cannot use the device profile \"{}\": {}", nameOrFile, error.what()));
    }
}

DeviceProfile DeviceProfile::FromJson(const Json& json)
{
    DeviceProfile profile;
    ApplyOverBase(json, "tablet", profile);
    Validate(profile);
    FillFromSystem(profile);
    return profile;
}

Engine::DeviceFacts DeviceProfile::ToFacts() const
{
    // Flips the vertical axis. With a height of 800 dp and a density of 2, a cutout at y 0 that is
    // 30 high gets y (800 - 0 - 30) * 2 = 1540 and height 60, so it ends at the top edge, 1600.
    const auto toPixels = [this](const Cutout& area) {
        return Engine::Rect{std::round(area.x * density), std::round((screen.height - area.y - area.height) * density),
                            std::round(area.width * density), std::round(area.height * density)};
    };

    // The id is derived from the model alone, so it stays the same between runs and changes with
    // the model.
    Engine::DeviceFacts facts{.model = model,
                              .operatingSystem = fmt::format("Android OS / API-{}", apiLevel),
                              .uniqueId = Engine::Md5Hex(model),
                              .language = language,
                              .reachability =
                                  online ? Engine::Reachability::ViaLocalNetwork : Engine::Reachability::NotReachable};
    facts.screen.width = static_cast<int>(std::lround(screen.width * density));
    facts.screen.height = static_cast<int>(std::lround(screen.height * density));
    facts.screen.dpi = density * Engine::ScreenFacts::BaselineDpi;
    facts.screen.safeArea =
        toPixels({safeInsets.left, safeInsets.top, screen.width - safeInsets.left - safeInsets.right,
                  screen.height - safeInsets.top - safeInsets.bottom});
    std::ranges::transform(cutouts, std::back_inserter(facts.screen.cutouts), toPixels);
    return facts;
}

} // namespace Platform
