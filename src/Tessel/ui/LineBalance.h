// Wrapped lines of even length: a short last line, such as a lone "the", is what makes a centred text look broken.
#pragma once

#include <QFont>
#include <QString>

namespace Tessel
{

/// The narrowest width, at most `width`, at which the text wraps into no more lines than at `width` itself.
/// `styled` says whether the text is the markup of a QML Text in StyledText, else it is plain.
qreal BalancedWidth(const QString& text, bool styled, const QFont& font, qreal width);

} // namespace Tessel
