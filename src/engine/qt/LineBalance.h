// Wrapped lines of even length: a short last line, such as a lone "the", is what makes a centred text look broken.
#pragma once

#include <QFont>
#include <QString>

class QTextDocument;

namespace Engine
{

/// Whether words part at the character: at a space where a line may break. A no-break space, such as French puts before
/// "?", binds what it stands between into one word, and so do the narrow one and the figure space.
bool PartsWords(QChar character);

/// Puts the text into the document to be laid out as a Qt Quick Text of that font lays it out: breaking between words,
/// and inside one only where it is wider than the line.
void PrepareAsText(QTextDocument& document, const QString& text, bool styled, const QFont& font);

/// The width of the widest run of the text that no line can break: its longest word, with what no-break spaces and
/// hyphens bind to it. A line narrower than that breaks inside a word, which takes no more lines but reads as a fault.
qreal LongestWordWidth(const QString& text, bool styled, const QFont& font);

/// The narrowest width, at most `width`, at which the text wraps into no more lines than at `width` itself, and never
/// narrower than its longest word, which would then break inside. `styled` says whether the text is the markup of a QML
/// Text in StyledText, else it is plain.
qreal BalancedWidth(const QString& text, bool styled, const QFont& font, qreal width);

/// The text such that no paragraph of it ends at `width` on a line that holds one word alone. Where one would, the last
/// words of the line above are bound to that word by no-break spaces: as many as even the two lines while the last
/// stays the shorter, and one at least. A no-break space, such as French puts before "?", parts no words. A hyphenated
/// word that moves down is bound at its hyphens, which keep their width, and the line above may end at the hyphen of
/// one where that is what brings a word down. The other lines, and so the height, stay as they were. A paragraph is
/// what a line break of the text's own ends. Wherever it falls, no line ends on a part of one or two letters before a
/// hyphen, as the "e-" of "e-mail", nor on a number before its word, as "500" before "points", or on "«", and none
/// begins with "»" or with a number that ends what the words before it say, as "20," after "twos".
QString WithoutLoneLastWord(const QString& text, bool styled, const QFont& font, qreal width);

} // namespace Engine
