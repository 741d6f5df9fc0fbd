#pragma once

#include "Tessel/Modules/Advertisement/units/AUnit.h"

namespace Tessel
{

template <class ClientType>
struct BannerCtorData
{
    std::shared_ptr<ClientType> Client;
    Tessel::PaidEventsSender& PaidEventsSender;
    float RefreshTimeInSeconds = 0;
    float TryAgainTimeInSeconds = 0;
};

/// Keeps one client for life. It loads at once and starts hidden.
class ABannerUnit : public virtual IBannerUnit, public ARetryingUnit
{
public:
    bool IsLoaded() const final { return _sizeInPixels.has_value(); }
    bool CurrentlyVisible() const final { return _visible; }
    Engine::Vec2 AdSizeInPixels() const final { return _sizeInPixels.value_or(Engine::Vec2()); }
    Engine::Vec2 AdSizeInDp() const final;

    void SetPositionToTop() final { _client->PutOnTop(); }
    void SetPositionToBottom() final { _client->PutOnBottom(); }
    /// Every change to visible counts as an impression, with or without an ad.
    bool SetVisibility(bool setToVisible) override;
    void RequestAd() final;
    void DestroyAdUnit() final;

protected:
    ABannerUnit(const std::string& name, AdvertisementType paidEventsAdType, const BannerCtorData<IFooterClient>& data);

    /// The part of the construction that needs the whole object.
    void Begin();

    virtual int ImpressionCount() const = 0;
    virtual void HandleOnAdOpening() = 0;
    virtual void HandleOnAdLoaded();
    virtual void EmitShowImpression();

private:
    std::shared_ptr<IFooterClient> _client;
    BannerAdPaidEventHandler _paidEventHandler;
    bool _visible = false;
    bool _destroyed = false;
    /// Taken at the first load.
    std::optional<Engine::Vec2> _sizeInPixels;
};

/// The banner along the bottom. Its refresh counts down only while it is on the screen.
class FooterUnit final : public ABannerUnit
{
public:
    static constexpr int MinimumRefreshTimeInSeconds = 10;
    using CtorData = BannerCtorData<IFooterClient>;

    static std::shared_ptr<FooterUnit> Create(const CtorData& data);
    /// Use Create.
    explicit FooterUnit(const CtorData& data) : ABannerUnit("FooterUnit", AdvertisementType::Banner, data) {}

    bool SetVisibility(bool setToVisible) override;

private:
    int ImpressionCount() const override;
    void HandleOnAdOpening() override;
    void HandleOnAdLoaded() override;
    void EmitShowImpression() override;
    void PauseRefresh();
    void ResumeRefresh();

    /// Unset until the first ad has loaded, so that a footer shown without one asks for one at once.
    float _currentRefreshTime = 0;
};

/// The medium rectangle. It is never refreshed under the player's eyes, but when it is hidden with a stale ad.
class MrecUnit final : public IMrecUnit, public ABannerUnit
{
public:
    /// In dp.
    static constexpr float MrecWidth = 300;
    static constexpr float MrecHeight = 250;
    using CtorData = BannerCtorData<IMrecClient>;

    static std::shared_ptr<MrecUnit> Create(const CtorData& data);
    /// Use Create.
    explicit MrecUnit(const CtorData& data);

    bool SetVisibility(bool setToVisible) override;
    void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) override;
    void SetPositionBasedOnPercentage(float fromLeft, float fromTop) override;
    bool ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage);

private:
    int ImpressionCount() const override;
    void HandleOnAdOpening() override;
    void EmitShowImpression() override;

    std::shared_ptr<IMrecClient> _mrecClient;
    float _staleAfterSeconds;
};

} // namespace Tessel
