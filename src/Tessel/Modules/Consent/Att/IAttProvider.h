#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Tessel
{

/// How one platform asks for the permission to track.
class IAttProvider
{
public:
    virtual ~IAttProvider() = default;

    /// With whether the user accepted.
    Engine::Event<bool> OnAttPopupClosed;

    virtual bool IsAttAnswered() const = 0;
    virtual bool DoesHandleAtt() const = 0;
    virtual bool IsAttAccepted() const = 0;
    virtual std::string Version() const = 0;
    virtual void Initialize() = 0;
    /// Tells whether a prompt was shown.
    virtual bool ShowAttPopup() = 0;
};

class AndroidAttProvider final : public IAttProvider
{
public:
    bool IsAttAnswered() const override { return true; }
    bool DoesHandleAtt() const override { return false; }
    bool IsAttAccepted() const override { return true; }
    std::string Version() const override { return "AndroidAttProvider"; }
    void Initialize() override {}
    bool ShowAttPopup() override { return false; }
};

namespace AttProviderFactory
{

inline std::unique_ptr<IAttProvider> CreateIAttProvider()
{
    return std::make_unique<AndroidAttProvider>();
}

} // namespace AttProviderFactory
} // namespace Tessel
