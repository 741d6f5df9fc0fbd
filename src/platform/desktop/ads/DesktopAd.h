#pragma once

#include "engine/core/Geometry.h"
#include "engine/time/DateTime.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform
{

/// What the pretend ad networks answer, under either vendor. Whether they fill at all is the profile's "ads".
///
/// They can be scripted: "Ads.Load" fails as no fill; "Ads.Show" fails as a display failure and hangs as an ad that
/// never opens; "Ads.Close" is the report of the close, which can come late, twice or never.
struct DesktopAdNetwork
{
    static constexpr const char* AdapterClassName = "com.example.ads.TestAdapter";
    static constexpr const char* NetworkName = "Test Network";

    static DesktopAdNetwork& Current();

    Engine::Duration LoadTime{};
    std::string NoFillText = "No fill.";
    std::int64_t BannerMicros = 1200;
    std::int64_t FullscreenMicros = 15000;
    std::string Currency = "USD";
};

enum class AdKind
{
    Footer,
    Rectangle,
    Interstitial,
    Rewarded
};

enum class AdSignal
{
    Loaded,
    NoFill,
    Opened,
    DisplayFailed,
    Impression,
    Paid,
    Clicked,
    RewardEarned,
    Closed
};

class TestAdView;

/// One plainly labelled test ad. It lives on the main thread; only IsLoaded may be asked from another.
class DesktopAd : public std::enable_shared_from_this<DesktopAd>
{
public:
    /// `vendor` is shown on the ad.
    DesktopAd(AdKind kind, std::string vendor) : _kind(kind), _vendor(std::move(vendor)) {}

    std::function<void(AdSignal)> Listener;

    /// In dp.
    static Engine::Vec2 SizeOf(AdKind kind);
    std::int64_t RevenueInMicros() const;
    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _visible; }

    void Load();
    void Show();
    void Hide();
    void Destroy();

    void PlaceAtEdge(bool top);
    /// Its top left corner, in dp from the screen's.
    void PlaceAt(Engine::Vec2 corner);

private:
    bool IsFullscreen() const { return _kind == AdKind::Interstitial || _kind == AdKind::Rewarded; }
    void Emit(AdSignal signal) const;
    void FinishLoading(bool succeeded);
    void Open(bool succeeded);
    void Close(bool earned);
    void RefreshBanner();
    Engine::Vec2 Corner() const;
    TestAdView& View() const;

    AdKind _kind;
    std::string _vendor;
    std::atomic<bool> _loaded = false;
    bool _visible = false;
    /// A banner pays once for each load, when it is first seen.
    bool _unpaid = false;
    bool _atTop = false;
    std::optional<Engine::Vec2> _corner;
};

} // namespace Platform
