/*
 * Replaces text through QString, so that case is ignored by character and not by UTF-8 byte.
 */
#include "Tessel/localization/LocalizationHelpers.h"

#include <QString>

namespace Tessel
{

std::string LocalizationStringHelper::ReplaceIgnoreCase(std::string text, std::string_view oldPart,
                                                        std::string_view newPart)
{
    // Qt would otherwise insert the new part between the characters.
    if (oldPart.empty())
        return text;
    return QString::fromStdString(text)
        .replace(QString::fromUtf8(oldPart), QString::fromUtf8(newPart), Qt::CaseInsensitive)
        .toStdString();
}

std::string LocalizationStringHelper::Replace(std::string source, std::string_view oldString,
                                              std::string_view newString, Comparison comparison)
{
    QString text = QString::fromStdString(source);
    const QString sought = QString::fromUtf8(oldString);
    const qsizetype position =
        text.indexOf(sought, 0, comparison == Comparison::Ordinal ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // indexOf finds an empty text at position 0, so that case needs its own test.
    if (sought.isEmpty() || position < 0)
        return source;
    return text.replace(position, sought.size(), QString::fromUtf8(newString)).toStdString();
}

std::string LocalizationStringHelper::Apply(std::string text, const std::vector<Pair>& pairs)
{
    // Later pairs also see what earlier ones put in: {a} to {b}, then {b} to x, turns {a} into x.
    for (const auto& [placeholder, value] : pairs)
        text = ReplaceIgnoreCase(std::move(text), placeholder, value);
    return text;
}

} // namespace Tessel
