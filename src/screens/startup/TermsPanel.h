#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Canasta
{

class ConsentPanelView;
class LoadingPanel;

/// The gate between the launch and the game. It shows the consent panel until the terms are accepted, starts the
/// framework's modules, and loads the game's scene as soon as play may begin. It has no time limit of its own.
class TermsPanel final : public Engine::Component
{
public:
    static constexpr int GameSceneIndex = 1;

    TermsPanel(ConsentPanelView& consentPanel, LoadingPanel& loadingPanel);

    /// The tracking question and the ads consent are answered, and Firebase allows it.
    static bool CanProceedToGameplay();

    void AcceptTerms();

protected:
    void Awake() override;

private:
    Engine::Routine InitializeTessel();

    Engine::Handle<ConsentPanelView> _consentPanel;
    Engine::Handle<LoadingPanel> _loadingPanel;
};

} // namespace Canasta
