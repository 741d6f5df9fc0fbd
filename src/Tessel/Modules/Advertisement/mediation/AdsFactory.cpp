/*
 * Answers, for one kind of ad, whether the unit held now stays or is replaced, and builds the
 * replacement. The four public methods differ in their unit types and in a lambda that builds a
 * working unit. They hand both to Resolve, which condenses the request into a Case, takes the
 * first matching entry of Rules and carries out its outcome. The lambda runs just for a Create
 * outcome, so no client is made while a unit stays. A null answer tells the caller to go on with
 * what it has.
 */
#include "Tessel/Modules/Advertisement/mediation/AdsFactory.h"

#include "Tessel/Modules/Advertisement/units/EmptyUnits.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

enum class Outcome
{
    Keep,
    Empty,
    Create
};

// The facts a rule may test. With no unit held, holdsEmpty and holdsWorking are both false, so
// "non-empty" in a rule's name includes null: a forbidden kind with nothing held matches the first
// rule and receives an empty unit.
struct Case
{
    bool holdsEmpty;
    bool holdsWorking;
    bool isAllowed;
    bool hasUnitId;
    bool unitIdChanged;
};

struct Rule
{
    std::string_view name;
    // A plain function pointer is enough because the lambdas in the table capture nothing, which
    // also lets the table be constexpr.
    bool (*shouldHandleCase)(const Case&);
    Outcome outcome;
};

// The first rule whose case holds decides. Between them they cover every case.
// clang-format off
constexpr Rule Rules[] = {
    {"NotAllowedWhenNonEmpty",                       [](const Case& c) { return !c.holdsEmpty && !c.isAllowed; },     Outcome::Empty},
    {"NotAllowedWhenEmpty",                          [](const Case& c) { return c.holdsEmpty && !c.isAllowed; },      Outcome::Keep},
    {"EmptyUnitIdWhenNonEmpty",                      [](const Case& c) { return !c.holdsEmpty && !c.hasUnitId; },     Outcome::Empty},
    {"EmptyUnitIdWhenEmpty",                         [](const Case& c) { return c.holdsEmpty && !c.hasUnitId; },      Outcome::Keep},
    {"ShouldBeNonEmptyWhenNonEmptyAndUnitIdChanged", [](const Case& c) { return c.holdsWorking && c.unitIdChanged; }, Outcome::Create},
    {"ShouldBeNonEmptyWhenNonEmptyAndNonNull",       [](const Case& c) { return c.holdsWorking; },                    Outcome::Keep},
    {"ShouldBeNonEmptyWhenEmptyOrNull",              [](const Case& c) { return !c.holdsWorking; },                   Outcome::Create},
};
// clang-format on

template <class Interface, class EmptyType>
std::shared_ptr<Interface> Resolve(std::string_view question, const IFactoryHandlerData& request, const auto& create)
{
    // The cast yields null both for a missing unit and for a unit of another type, so holdsWorking
    // below has to test Existing again.
    const bool holdsEmpty = dynamic_cast<const EmptyType*>(request.Existing) != nullptr;
    const Case state{.holdsEmpty = holdsEmpty,
                     .holdsWorking = request.Existing && !holdsEmpty,
                     .isAllowed = request.IsAllowed,
                     .hasUnitId = !request.UnitId.empty(),
                     .unitIdChanged = request.Existing && request.Existing->AdUnitId() != request.UnitId};
    // Order matters, as later rules rely on earlier ones having failed. Take an allowed request
    // for id "b" while a working unit holds "a": the first four rules fail, the fifth sees the
    // changed id, and the outcome is Create. With id "a" the fifth fails too and the sixth keeps
    // the unit.
    const Rule* rule = std::ranges::find_if(Rules, [&](const Rule& each) { return each.shouldHandleCase(state); });
    // The last two rules test holdsWorking and its opposite, so this branch is reached only if an
    // edit to the table opens a gap.
    if (rule == std::end(Rules))
    {
        Debug::LogError(fmt::format("Reached {0} of {1} for `{2}`", question, "UnhandledFactoryCase", request.UnitId));
        return nullptr;
    }

    // Stays null for Keep, which is how the caller learns that nothing changes.
    std::shared_ptr<Interface> unit;
    if (rule->outcome == Outcome::Empty)
        unit = std::make_shared<EmptyType>();
    else if (rule->outcome == Outcome::Create)
        unit = create();
    Debug::Log(fmt::format("{} resolved to {}", question, rule->name));
    return unit;
}

} // namespace

std::shared_ptr<IBannerUnit> AdsFactory::ShouldCreateNewFooter(const IFactoryHandlerData& request,
                                                               float refreshTimer) const
{
    // Capturing by reference is fine here because Resolve calls the lambda before it returns and
    // does not store it. The client is made at once and handed to the unit.
    return Resolve<IBannerUnit, EmptyBanner>("ShouldCreateNewFooter", request, [&] {
        return _data.FooterUnitFunc({_data.FooterClientFunc(request.UnitId, request.AmazonId), request.PaidEventsSender,
                                     refreshTimer, request.TryAgainTimeInSeconds});
    });
}

std::shared_ptr<IMrecUnit> AdsFactory::ShouldCreateNewMrec(const IFactoryHandlerData& request, float refreshTimer) const
{
    return Resolve<IMrecUnit, EmptyBanner>("ShouldCreateNewMrec", request, [&] {
        return _data.MrecUnitFunc({_data.MrecClientFunc(request.UnitId, request.AmazonId), request.PaidEventsSender,
                                   refreshTimer, request.TryAgainTimeInSeconds});
    });
}

std::shared_ptr<IInterstitialUnit> AdsFactory::ShouldCreateNewInterstitial(const IFactoryHandlerData& request,
                                                                           Engine::Action onFullScreenAdsClosed) const
{
    return Resolve<IInterstitialUnit, EmptyInterstitial>("ShouldCreateNewInterstitial", request, [&] {
        // Unlike the footer, the unit gets a creator and not a client. bind_front copies the
        // function and both ids, so the creator can be called after the request is gone.
        return _data.InterstitialUnitFunc(
            {.ClientCreator = std::bind_front(_data.InterstitialClientFunc, request.UnitId, request.AmazonId),
             .PaidEventsSender = request.PaidEventsSender,
             .TryAgainTimeInSeconds = request.TryAgainTimeInSeconds,
             .DefaultOnCloseAction = onFullScreenAdsClosed});
    });
}

std::shared_ptr<IRewardedUnit> AdsFactory::ShouldCreateNewRewarded(const IFactoryHandlerData& request,
                                                                   const std::string& fastUnitId,
                                                                   Engine::Action onFullScreenAdsClosed) const
{
    return Resolve<IRewardedUnit, EmptyRewarded>("ShouldCreateNewRewarded", request, [&] {
        RewardedUnit::CtorData data{
            {.ClientCreator = std::bind_front(_data.RewardedClientFunc, request.UnitId, request.AmazonId),
             .PaidEventsSender = request.PaidEventsSender,
             .TryAgainTimeInSeconds = request.TryAgainTimeInSeconds,
             .DefaultOnCloseAction = onFullScreenAdsClosed}};
        // The fast creator is set only when there is an id and the back end supplied a function
        // for it. The rules compare request.UnitId alone, so a different fastUnitId does not by
        // itself lead to a new unit.
        if (!fastUnitId.empty() && _data.FastRewardedClientFunc)
            data.FastClientCreator = std::bind_front(_data.FastRewardedClientFunc, fastUnitId);
        return _data.RewardedUnitFunc(data);
    });
}

} // namespace Tessel
