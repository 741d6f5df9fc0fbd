#pragma once

#include "engine/stage/Texture.h"
#include "screens/panels/BasePanel.h"

namespace Canasta
{

/// What the player picked in a popup, and its place in the list that the popup was given.
struct ThumbnailData
{
    Engine::Sprite ThumbnailSprite;
    int index = 0;
};

/// A dialog of the weekly events, which slides up over the dimmed screen in real time.
class ThemePopup : public PanelWithBackground
{
    Q_OBJECT

public:
    explicit ThemePopup(std::string qmlFile)
        : PanelWithBackground(std::move(qmlFile),
                              {.unscaledTime = true, .takesBackKey = true, .layer = Engine::UiLayer::Modals})
    {
    }

    /// Each is raised as its slide begins.
    Engine::Event<> onShow;
    Engine::Event<> onClosed;

    virtual void Initialise() { OnClose(); }

    void OnShow()
    {
        ShowPanel(SlideDuration);
        onShow.Raise();
    }

    void OnClose()
    {
        if (IsShowing())
            HidePanel({}, SlideDuration);
        onClosed.Raise();
    }

    void OnBackButtonPressed() override { OnClose(); }
    /// It belongs to no game.
    void OnNewGame() override {}

    Q_INVOKABLE void close()
    {
        Engine::Guarded([this] { OnClose(); });
    }

private:
    static constexpr float SlideDuration = 0.4f;
};

} // namespace Canasta
