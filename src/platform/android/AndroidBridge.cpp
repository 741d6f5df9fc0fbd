/*
 * Keeps one object per class name, which Class finds and DefineClass adds.
 */
#include "platform/android/AndroidBridge.h"

#include "engine/Runtime.h"

namespace Platform
{

AndroidObject& AndroidBridge::Class(const std::string& name)
{
    const auto found = _classes.find(name);
    if (found == _classes.end())
        throw AndroidException("ClassNotFoundException: " + name);
    return found->second;
}

AndroidObject& AndroidBridge::DefineClass(const std::string& name)
{
    // A name already present keeps its object, so definitions made in several places add up.
    return _classes.try_emplace(name, name).first->second;
}

AndroidBridge& Android()
{
    return Engine::PerRun<AndroidBridge>();
}

} // namespace Platform
