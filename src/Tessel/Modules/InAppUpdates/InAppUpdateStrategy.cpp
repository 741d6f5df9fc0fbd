/*
 * Decides on which days after its detection an update is offered, using up one step of the
 * schedule per popup. The used step and the delay of the last popup live in a store reached
 * through the four functions given to the constructor.
 */
#include "Tessel/Modules/InAppUpdates/InAppUpdateStrategy.h"

#include <cstdint>
#include <stdexcept>

namespace Tessel
{
namespace
{

// Lies just below the first index, so step 0 is still free and adding 1 gives 0.
constexpr int NoStepUsed = -1;

template <class Operation>
Operation Required(Operation operation, const std::string& name)
{
    // Fails at construction rather than at the first call of an empty function.
    if (!operation)
        throw std::invalid_argument("Value cannot be null (Parameter '" + name + "')");
    return operation;
}

} // namespace

InAppUpdateStrategy::InAppUpdateStrategy(std::function<int(Key)> intGetter, std::function<void(Key, int)> intSetter,
                                         std::function<bool(Key)> valueExistenceChecker,
                                         std::function<void(Key)> intDeleter, std::vector<int> daysToShow)
    : _get(Required(std::move(intGetter), "intGetter")), _set(Required(std::move(intSetter), "intSetter")),
      _has(Required(std::move(valueExistenceChecker), "valueExistenceChecker")),
      _delete(Required(std::move(intDeleter), "intDeleter")), _daysToShow(std::move(daysToShow))
{
}

bool InAppUpdateStrategy::TryShowPopup(int days)
{
    // A newer version deletes the keys, and its schedule must begin with the first step too.
    const int usedIndex = _has(AlreadyUsedIndex) ? _get(AlreadyUsedIndex) : NoStepUsed;
    const int surplus = _get(SurplusDaysAfterPopupShown);

    // Steps add up: 3, 7, 7 fall due on days 3, 10 and 17. A popup first shown on day 5 stores a
    // surplus of 2, which moves the next to day 12, so the gap of 7 days is kept. The sum is 64
    // bits wide, so large configured days do not overflow it.
    std::int64_t dueDay = 0;
    for (std::size_t step = 0; step < _daysToShow.size(); ++step)
    {
        dueDay += _daysToShow[step];
        if (usedIndex < static_cast<int>(step) && days >= dueDay + surplus)
        {
            _set(SurplusDaysAfterPopupShown, static_cast<int>(days - dueDay));
            _set(AlreadyUsedIndex, usedIndex + 1);
            return true;
        }
    }
    return false;
}

void InAppUpdateStrategy::SetupData()
{
    // Fills in only what is missing, so the progress of an earlier session survives.
    if (!_has(AlreadyUsedIndex))
        _set(AlreadyUsedIndex, NoStepUsed);
    if (!_has(SurplusDaysAfterPopupShown))
        _set(SurplusDaysAfterPopupShown, 0);
}

void InAppUpdateStrategy::DeleteData()
{
    _delete(AlreadyUsedIndex);
    _delete(SurplusDaysAfterPopupShown);
}

} // namespace Tessel
