#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tessel
{

class IInAppUpdateStrategy
{
public:
    virtual ~IInAppUpdateStrategy() = default;

    /// Whether an offer is due, so many days after the version was first seen. A yes uses that offer up.
    virtual bool TryShowPopup(int days) = 0;
    virtual void SetupData() = 0;
    virtual void DeleteData() = 0;
};

/// One offer for each step, at least so many days after the one before. A late offer delays the later ones as much.
class InAppUpdateStrategy final : public IInAppUpdateStrategy
{
public:
    static constexpr const char* AlreadyUsedIndex = "InAppUpdates-UsedIndex";
    static constexpr const char* SurplusDaysAfterPopupShown = "InAppUpdates-SurplusDays";

    using Key = const std::string&;

    /// Throws std::invalid_argument for an operation that is missing.
    InAppUpdateStrategy(std::function<int(Key)> intGetter, std::function<void(Key, int)> intSetter,
                        std::function<bool(Key)> valueExistenceChecker, std::function<void(Key)> intDeleter,
                        std::vector<int> daysToShow);

    bool TryShowPopup(int days) override;
    void SetupData() override;
    void DeleteData() override;

private:
    std::function<int(Key)> _get;
    std::function<void(Key, int)> _set;
    std::function<bool(Key)> _has;
    std::function<void(Key)> _delete;
    std::vector<int> _daysToShow;
};

} // namespace Tessel
