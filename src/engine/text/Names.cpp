/*
 * Turns run-time type information into readable dotted names; the short form is cut from the full
 * one.
 */
#include "engine/text/Names.h"

#include "engine/text/Text.h"

#include <boost/core/demangle.hpp>

namespace Engine
{

std::string FullTypeName(const std::type_info& type)
{
    return ReplaceAll(ReplaceAll(boost::core::demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searching back from '<' ignores dots inside template arguments: "A.List<B.C>" gives
    // "List<B.C>".
    const std::size_t lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

} // namespace Engine
