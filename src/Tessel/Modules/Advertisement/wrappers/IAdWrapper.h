#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdUnits.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Tessel
{

/// What screens hold in place of a unit. A wrapper lasts for the run, with its subscribers, while units come and go.
class IAdWrapper : public Engine::Object
{
public:
    Engine::Event<> OnAdShown;
    Engine::Event<> OnAdHidden;

    /// Null until it is initialized.
    virtual IAdMediationUnit* GetUnit() const = 0;
    std::string AdUnitId() const { return GetUnit() ? GetUnit()->AdUnitId() : ""; }
    /// An ad is loaded.
    bool IsAvailable() const { return GetUnit() && GetUnit()->IsLoaded(); }

protected:
    explicit IAdWrapper(std::string_view nameInLog) : _nameInLog(nameInLog) {}

    /// Somebody else's failure must not leave an ad half shown, so it is logged.
    void InvokeSafely(std::string_view name, const Engine::Action& action) const;
    void RaiseAdShown() const;
    void RaiseAdHidden() const;

private:
    std::string_view _nameInLog;
};

} // namespace Tessel
