// The records of the earlier custom-events layer, as its two files hold them.
#pragma once

#include "engine/scene/SceneObject.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tessel::OldZtCustomEvents
{

BOOST_DEFINE_ENUM_CLASS(ZtCustomEventTriggerType, ENDGAME, INTERSTITIAL, STARTSESSION, DAILYSESSION, SECONDSPLAYED)
/// Numbered as the current metrics are.
BOOST_DEFINE_ENUM_CLASS(ZtMetric, LAUNCH_DAYS, MINUTES_PLAYED, LAUNCHES, END_GAME_SCREEN, INTERSTITIAL_RATIO,
                        ALL_ADS_RATIO, DAYS_AFTER_INSTALL)

template <class T>
struct SerializableList
{
    std::vector<T> values;

    BOOST_DESCRIBE_CLASS(SerializableList, (), (values), (), ())
};

/// A map as two lists, which must be equally long.
template <class Key, class Value>
struct SerializableDictionary
{
    std::vector<Key> keys;
    std::vector<Value> values;

    BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (keys, values), (), ())
};

struct ZtRule
{
    ZtMetric metric = ZtMetric::LAUNCH_DAYS;
    float minValue = -1;
    float maxValue = -1;
};
BOOST_DESCRIBE_STRUCT(ZtRule, (), (metric, minValue, maxValue))

using ListOfZtRule = SerializableList<ZtRule>;

struct ZtComposedRule
{
    std::string name;
    std::vector<ListOfZtRule> conditions;
    ZtRule limit;
};
BOOST_DESCRIBE_STRUCT(ZtComposedRule, (), (name, conditions, limit))

/// Each rule, and whether it has fired.
using ConditionsFile = SerializableDictionary<ZtComposedRule, bool>;
using EventsFile = SerializableDictionary<ZtCustomEventTriggerType, std::int64_t>;

/// What is left of that layer's component: a scene that still has one is rid of it at once.
class ZtCustomEvents final : public Engine::Component
{
protected:
    void Awake() override { GetObject().Destroy(); }
};

} // namespace Tessel::OldZtCustomEvents
