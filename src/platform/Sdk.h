// A vendor's SDK is a typed interface in platform/, and the device installs what stands behind it.
#pragma once

#include "engine/Runtime.h"
#include "engine/text/Names.h"

#include <memory>
#include <stdexcept>

namespace Platform
{
namespace Detail
{

template <class Interface>
struct SdkSlot
{
    std::shared_ptr<Interface> sdk;
};

} // namespace Detail

/// Before the launch. A test may install another in its place.
template <class Interface>
void InstallSdk(std::shared_ptr<Interface> sdk)
{
    Engine::PerRun<Detail::SdkSlot<Interface>>().sdk = std::move(sdk);
}

/// Null when the device has none.
template <class Interface>
Interface* FindSdk()
{
    return Engine::PerRun<Detail::SdkSlot<Interface>>().sdk.get();
}

template <class Interface>
Interface& Sdk()
{
    Interface* sdk = FindSdk<Interface>();
    if (!sdk)
        throw std::runtime_error("This device has no " + Engine::ShortTypeName(typeid(Interface)));
    return *sdk;
}

} // namespace Platform
