#pragma once

#include "Tessel/Modules/AppRating/AppRatingPopups.h"
#include "Tessel/Modules/AppRating/IAppRating.h"
#include "Tessel/startup/Module.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace Tessel
{

/// Asks a player who keeps playing to rate the app: after more than ten rounds on this version, online, and not within
/// a day of "later". Whoever has rated is left alone until the next version, and whoever said "never" for good.
class AppRatingModule final : public Module<AppRatingModule>, public IAppRating
{
public:
    static constexpr int MinLaunches = 0;
    static constexpr int MinEvents = 10;
    static constexpr std::chrono::days MinDays{0};
    static constexpr std::chrono::days CooldownDays{1};
    static constexpr const char* DataPrefsKey = "AppRatingModuleData";

    /// The dates are in the time provider's stored form, and 0 until they have happened.
    struct StoredData
    {
        int LaunchCount = 0;
        int EventCount = 0;
        bool RateClicked = false;
        bool DontShow = false;
        std::int64_t DateReminderPressed = 0;
        std::int64_t DateFirstLaunched = 0;
        std::string AppVersion;

        BOOST_DESCRIBE_CLASS(StoredData, (),
                             (LaunchCount, EventCount, RateClicked, DontShow, DateReminderPressed, DateFirstLaunched,
                              AppVersion),
                             (), ())
    };

    void Initialize(bool isHandledManually, EventManager& eventManager) override;
    void TriggerEvent() override;

    /// These two heed no rule.
    void ShowRatingPopup();
    void ForceShowPopup() { ShowRatingPopup(); }

    bool IsHandledManually() const { return _isHandledManually; }
    /// None until the module is initialized.
    const std::optional<StoredData>& GetData() const { return _data; }
    /// Does not save it.
    void SetData(std::optional<StoredData> record) { _data = std::move(record); }

private:
    bool TryShowAppRatingPopup();
    void RecordAnswer(Engine::Event<>& answer, void (*change)(StoredData&));
    void Save() const;

    bool _isHandledManually = false;
    std::optional<StoredData> _data;
    std::unique_ptr<IAppRatingPopup> _popup;
};

} // namespace Tessel
