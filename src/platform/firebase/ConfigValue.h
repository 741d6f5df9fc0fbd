#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{

enum class ValueSource
{
    /// The key has neither a default nor a server value.
    StaticValue,
    RemoteValue,
    DefaultValue
};
BOOST_DESCRIBE_ENUM(ValueSource, StaticValue, RemoteValue, DefaultValue)

/// One value of the remote configuration. A text that is not of the type asked for reads as false or zero.
struct ConfigValue
{
    std::string StringValue;
    ValueSource Source = ValueSource::StaticValue;

    bool operator==(const ConfigValue&) const = default;

    bool BooleanValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;
    std::vector<std::uint8_t> ByteArrayValue() const { return {StringValue.begin(), StringValue.end()}; }
};

} // namespace Platform
