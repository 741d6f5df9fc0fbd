#pragma once

#include "engine/scene/SceneObject.h"
#include "qa/DebugMenuPage.h"

namespace Tessel
{

/// The build, the device and the installation. Every device shows it, since its token is how a tester gets access.
class InfoPage final : public DebugMenuPage
{
public:
    static constexpr int DebugPageOrder = 1;

    std::string PageTitle() const override { return "Info"; }
    bool IsAvailableInProduction() const override { return true; }

    static std::string FirebaseInfo();

protected:
    void Start() override;

private:
    void ShowProfiler(bool shown);

    Engine::Handle<Engine::SceneObject> _profiler;
};

} // namespace Tessel
