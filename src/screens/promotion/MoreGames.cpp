/*
 * Wraps three components of the promotion framework in the interfaces that the game's panels use.
 * Each adapter keeps only a reference and forwards calls and events to its component, so it holds
 * no state that could drift from it. The factory functions put the component and its adapter on
 * one object and hand out a handle to the interface.
 */
#include "screens/promotion/MoreGames.h"

#include "Tessel/Modules/CrossPromotion/ui/FeaturedIconHandler.h"
#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.h"
#include "Tessel/Modules/CrossPromotion/ui/UiMoreGamesIconsPanel.h"
#include "engine/qt/Convert.h"
#include "screens/boards/GameScoreBoardPanel.h"
#include "screens/hud/TopHudContents.h"
#include "screens/panels/PanelManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

// Each of these lies on the object of the framework's component that it stands for, and so lives as long.

class MiniStore final : public Component, public IMiniStore
{
public:
    explicit MiniStore(Tessel::UiMiniStoreIconsPanel& store) : _store(store) {}

    void OpenFromTopBar() override { _store.OpenPanel(); }

    // The store's own event by reference, so a subscriber here is called directly when the
    // framework raises it.
    Event<>& OnOpened() override { return _store.OnOpen; }
    Event<>& OnClosed() override { return _store.OnClose; }

private:
    Tessel::UiMiniStoreIconsPanel& _store;
};

class Strip final : public Component, public IMoreGamesStrip
{
public:
    explicit Strip(Tessel::UiMoreGamesIconsPanel& strip) : _strip(strip) {}

    bool IsInitialized() const override { return _strip.IsInitialized(); }
    Event<>& OnInitialize() override { return _strip.OnInitialize; }
    void Open(bool isIgnoreTimeScale) override { _strip.Open(isIgnoreTimeScale); }
    QUrl GetViewSource() const override { return Engine::ViewUrl(Tessel::UiMoreGamesIconsPanel::ViewFile); }
    // The component is itself the model that the view from GetViewSource binds to.
    QObject& GetViewModel() override { return _strip; }

private:
    Tessel::UiMoreGamesIconsPanel& _strip;
};

class FeaturedIcon final : public Component, public IFeaturedIcon
{
public:
    explicit FeaturedIcon(Tessel::AFeaturedIconHandler& handler) : _handler(handler) {}

    QUrl GetIconSource() const override { return AssetUrl(_handler.Image()); }
    void RefreshIcon() override { _handler.RefreshIcon(); }
    Event<>& OnIconChanged() override { return _handler.OnImageChanged; }

private:
    Tessel::AFeaturedIconHandler& _handler;
};

// The inner Add runs first, since the adapter's constructor needs a reference to the finished
// component. Both then share the object.
template <class Adapter, class Adapted>
Adapter* AddAdapted(SceneObject& object)
{
    return &object.Add<Adapter>(object.Add<Adapted>());
}

} // namespace

Handle<IMiniStore> CreateMiniStore(World& world)
{
    return AddAdapted<MiniStore, Tessel::UiMiniStoreIconsPanel>(world.CreateObject("MiniStore"));
}

Handle<IMoreGamesStrip> CreateMoreGamesStrip(World& world)
{
    return AddAdapted<Strip, Tessel::UiMoreGamesIconsPanel>(world.CreateObject("MoreGamesStrip"));
}

// Creates no object of its own, unlike the two above: both components go on the host.
Handle<IFeaturedIcon> AddFeaturedIcon(SceneObject& host)
{
    return AddAdapted<FeaturedIcon, Tessel::SettingsFeaturedIconHandler>(host);
}

} // namespace Canasta
