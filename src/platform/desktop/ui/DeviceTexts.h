#pragma once

#include "engine/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/text/Text.h"

#include <map>

namespace Platform
{

/// What the system or a vendor says, from "desktop/<name>.json". It follows the device's language, not the app's.
template <class Texts>
Texts LoadDeviceTexts(const std::string& name)
{
    const auto all = Engine::Resources::LoadAsset<std::map<std::string, Texts>>("desktop/" + name).value();
    return all.at(all.contains(Engine::Device().language) ? Engine::Device().language : "en");
}

/// What the device says in place of what it cannot open: a store page, another app, or an app for a link; and, with
/// the button that closes it, that no browser takes a web page.
struct OtherAppTexts
{
    std::string storePage, app, link, noBrowser, close;
};
BOOST_DESCRIBE_STRUCT(OtherAppTexts, (), (storePage, app, link, noBrowser, close))

/// One of the texts above, naming what would open.
inline std::string OtherAppNotice(std::string OtherAppTexts::*text, const std::string& name)
{
    return Engine::ReplaceAll(LoadDeviceTexts<OtherAppTexts>("OtherApps").*text, "{0}", name);
}

} // namespace Platform
