/*
 * Plays the life of a test ad, with the device deciding when and whether each step succeeds. A
 * load, a show and a fullscreen close each ask the device for an answer, and the answer moves the
 * ad on and emits signals to its listener. Banners are presented from whatever load, visibility
 * and place they have at the moment, while a fullscreen ad opens once for each successful show.
 * Ads of one kind share one view for the run.
 */
#include "platform/desktop/ads/DesktopAd.h"

#include "engine/qt/Convert.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ads/TestAdView.h"

#include <array>

namespace Platform
{
namespace
{

using Engine::Vec2;

/// One place on the screen for each kind.
struct AdViews : std::array<TestAdView, 4>
{
};

} // namespace

DesktopAdNetwork& DesktopAdNetwork::Current()
{
    return Engine::PerRun<DesktopAdNetwork>();
}

Vec2 DesktopAd::SizeOf(AdKind kind)
{
    const Vec2 screen = Engine::Screen().Size() / Engine::Screen().PixelsPerDp();
    if (kind == AdKind::Footer)
        return {screen.x, static_cast<float>(DesktopDevice::Current().GetProfile().BannerHeight())};
    return kind == AdKind::Rectangle ? Vec2{300, 250} : screen;
}

std::int64_t DesktopAd::RevenueInMicros() const
{
    return IsFullscreen() ? DesktopAdNetwork::Current().FullscreenMicros : DesktopAdNetwork::Current().BannerMicros;
}

void DesktopAd::Load()
{
    // The bound pointer keeps the ad alive until the device has answered.
    DesktopDevice::Current().Answer("Ads.Load", AnswerThread::Main,
                                    std::bind_front(&DesktopAd::FinishLoading, shared_from_this()),
                                    DesktopAdNetwork::Current().LoadTime);
}

void DesktopAd::Show()
{
    if (IsFullscreen())
    {
        // Showing uses up the load at the call, not at the answer: a second Show with no load in
        // between finds false and ends in DisplayFailed, even where the device answers with
        // success.
        const bool wasLoaded = _loaded.exchange(false);
        DesktopDevice::Current().Answer(
            "Ads.Show", AnswerThread::Main,
            [self = shared_from_this(), wasLoaded](bool succeeded) { self->Open(succeeded && wasLoaded); });
        return;
    }
    _visible = true;
    RefreshBanner();
}

void DesktopAd::Hide()
{
    // An ad that is not visible must leave the shared view alone, as it may be showing another ad
    // of the same kind.
    if (std::exchange(_visible, false))
        View().Dismiss();
}

void DesktopAd::Destroy()
{
    Hide();
    _loaded = false;
    Listener = nullptr;
}

void DesktopAd::PlaceAtEdge(bool top)
{
    _atTop = top;
    _corner.reset();
    RefreshBanner();
}

void DesktopAd::PlaceAt(Vec2 corner)
{
    _corner = corner;
    RefreshBanner();
}

void DesktopAd::Emit(AdSignal signal) const
{
    // A copy, since the listener may destroy this ad.
    const auto listener = Listener;
    Engine::InvokeIfSet(listener, signal);
}

void DesktopAd::FinishLoading(bool succeeded)
{
    const DeviceProfile& profile = DesktopDevice::Current().GetProfile();
    // A refused load does not clear the flag of an earlier one, so a banner that is already up
    // stays.
    if (!succeeded || profile.ads != "fill" || !profile.online)
        return Emit(AdSignal::NoFill);

    _loaded = true;
    _unpaid = true;
    Emit(AdSignal::Loaded);
    // After the listener has heard, since it may hide or destroy the ad in that call, and then
    // nothing is presented.
    RefreshBanner();
}

void DesktopAd::Open(bool succeeded)
{
    if (!succeeded)
        return Emit(AdSignal::DisplayFailed);
    // A repeated answer while the ad is up is dropped, and so is one that comes after Destroy has
    // cleared the listener.
    if (!Listener || std::exchange(_visible, true))
        return;

    const auto self = shared_from_this();
    View().Present({.vendor = _vendor,
                    .area = QRectF(0, 0, SizeOf(_kind).x, SizeOf(_kind).y),
                    .offersReward = _kind == AdKind::Rewarded,
                    .onClick = [self] { self->Emit(AdSignal::Clicked); },
                    .onClose = [self](bool earned) { self->Close(earned); }});
    for (const AdSignal signal : {AdSignal::Opened, AdSignal::Impression, AdSignal::Paid})
        Emit(signal);
}

void DesktopAd::Close(bool earned)
{
    Hide();
    // Emitted before the close is asked for, so the listener hears of the reward ahead of Closed.
    if (earned)
        Emit(AdSignal::RewardEarned);
    DesktopDevice::Current().Answer("Ads.Close", AnswerThread::Main,
                                    [self = shared_from_this()](bool) { self->Emit(AdSignal::Closed); });
}

void DesktopAd::RefreshBanner()
{
    // Show and Load may finish in either order: the first call that finds both done presents the
    // banner.
    if (IsFullscreen() || !_visible || !_loaded)
        return;

    const auto self = shared_from_this();
    const auto click = [self] {
        self->Emit(AdSignal::Clicked);
        self->Emit(AdSignal::Opened);
    };
    View().Present({.vendor = _vendor,
                    .area = QRectF(Corner().x, Corner().y, SizeOf(_kind).x, SizeOf(_kind).y),
                    .onClick = click});

    // Moving or showing the banner again comes through here too, and finds the flag cleared until
    // the next load.
    if (std::exchange(_unpaid, false))
        DesktopDevice::Current().Later(AnswerThread::Main, [self] {
            self->Emit(AdSignal::Impression);
            self->Emit(AdSignal::Paid);
        });
}

Vec2 DesktopAd::Corner() const
{
    const QRectF safe = Engine::ScreenToUi(Engine::Screen().safeArea);
    const Vec2 size = SizeOf(_kind);
    // A place set by PlaceAt wins over the edge. Otherwise the ad is centred: in a safe area of
    // 400 by 800 from the origin, a rectangle at the bottom gets 200 - 150 = 50 and 800 - 250 =
    // 550.
    return _corner.value_or(Vec2{static_cast<float>(safe.center().x()) - size.x / 2,
                                 static_cast<float>(_atTop ? safe.top() : safe.bottom() - size.y)});
}

TestAdView& DesktopAd::View() const
{
    // The kind's value is the index, so a fifth kind needs a larger array, or at() throws.
    return Engine::PerRun<AdViews>().at(static_cast<std::size_t>(_kind));
}

} // namespace Platform
