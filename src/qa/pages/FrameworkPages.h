// The framework core's smaller pages.
#pragma once

#include "engine/scene/SceneObject.h"
#include "qa/DebugMenuPage.h"

namespace Tessel
{

// Overrides Start and the title and adds no state of its own.
class DebugDeviceDebugMenuPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "QA Device"; }

protected:
    void Start() override;
};

class DependencyManagerDebugMenuPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Dependency Manager"; }

protected:
    void Start() override;
};

// Unlike its neighbours here, this page keeps something between calls: the handle below.
class SafeAreaPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Safe Area"; }

protected:
    void Start() override;

private:
    // Takes no target state, so which way it switches has to come from what already exists when it
    // is called.
    void ToggleSafeArea();

    // Engine::Handle can be tested before use, so an empty one can stand for no visualizer.
    Engine::Handle<Engine::SceneObject> _objectVisualizer;
};

class InstallationInfoDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Installation Info"; }

protected:
    void Start() override;
};

class EventManagerDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Event Manager"; }

protected:
    void Start() override;
};

// Hooks Awake where the other pages of this header hook Start, so a change to when either runs
// affects this page differently.
class DebugConsoleDebugMenuPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "In Game Console"; }

protected:
    void Awake() override;
};

} // namespace Tessel
