#pragma once

namespace Tessel
{

/// The core finds this and its sister services through ServiceLocator, where the app puts them before the launch.
class IFirebaseCore
{
public:
    virtual ~IFirebaseCore() = default;

    virtual bool IsReady() const = 0;
    virtual bool CanProceedToGameplay() const = 0;
};

} // namespace Tessel
