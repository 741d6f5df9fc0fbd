#pragma once

#include <QFont>
#include <QString>

#include <optional>
#include <string>

namespace Testing
{

/// What a typesetter would mend in the text laid out at `width`, as a Text of that width lays it out: a line that
/// breaks inside a word, a line that ends on a part of one or two letters before a hyphen, or a paragraph whose last
/// line holds one word under a line of more than one; none when nothing needs mending. `styled` as for the balancing.
std::optional<std::string> FaultOfWrapping(const QString& text, bool styled, const QFont& font, qreal width);

/// The first fault of a balanced label's wrapping at a width between `from` and `to`, laid out as a paragraph that
/// keeps the width and as a title as narrow as its lines can be, with the width it was found at. Widths narrower than
/// the text's longest word, as the rules of breaking find it in the text laid out, are not tried: nothing could mend
/// them.
std::optional<std::string> FaultOfWrappingBetween(const QString& text, bool styled, const QFont& font, qreal from,
                                                  qreal to);

} // namespace Testing
