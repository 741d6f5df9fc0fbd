#pragma once

#include "engine/core/Event.h"

#include <boost/describe.hpp>

#include <string>

namespace Tessel
{

enum class AttStatus
{
    Disabled,
    Accepted,
    Declined
};
BOOST_DESCRIBE_ENUM(AttStatus, Disabled, Accepted, Declined)

/// The question that some platforms require before an app tracks its user across apps. Android has none, so there it
/// is answered from the start.
class IAttManager
{
public:
    virtual ~IAttManager() = default;

    Engine::Event<> OnAttShown;
    Engine::Event<AttStatus> OnAttStatusChanged;

    virtual AttStatus CurrentAttStatus() const = 0;
    virtual std::string ProviderVersion() const = 0;
    virtual bool IsAttAnswered() const = 0;
    virtual void TryShowPopup() = 0;
};

} // namespace Tessel
