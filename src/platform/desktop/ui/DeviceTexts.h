#pragma once

#include "engine/Runtime.h"
#include "engine/io/Resources.h"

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

} // namespace Platform
