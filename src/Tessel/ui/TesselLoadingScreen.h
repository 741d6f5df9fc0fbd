#pragma once

#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

#include <QObject>

#include <optional>

namespace Tessel
{

/// A veil with a spinner that takes every touch while its object is active. What Android or an ad draws lies above it.
class TesselLoadingScreen final : public QObject, public Engine::Component
{
    Q_OBJECT

public:
    /// A new one from the framework's template, switched off and kept for the rest of the run.
    static TesselLoadingScreen& Create();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// None when the framework's configuration names no template.
    std::optional<Engine::QmlView> _view;
};

} // namespace Tessel
