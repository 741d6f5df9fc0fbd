#include "support/Wrapping.h"

#include "engine/qt/LineBalance.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Testing
{
namespace
{

// The words of a line: what spaces part, no-break ones too, where there is a letter or a figure. A mark that a no-break
// space binds to the word before it, as French "?", is no word.
int WordsIn(QStringView line)
{
    int words = 0;
    bool inWord = false;
    bool counted = false;
    for (const QChar character : line)
    {
        if (character.isSpace())
        {
            inWord = false;
            continue;
        }
        if (!inWord)
            counted = false;
        inWord = true;
        if (!counted && character.isLetterOrNumber())
        {
            ++words;
            counted = true;
        }
    }
    return words;
}

// A space at which a line may break; a no-break space binds.
bool PartsWords(QChar character)
{
    return character.isSpace() && character != QChar::Nbsp && character != QChar(0x202F);
}

// Whether the last word of the line above, a line of more than one, would fit on the last line too, so that the last
// line need not have held one word alone.
bool CouldComeDown(const QString& paragraph, const QTextLine& above, const QFont& font, qreal width)
{
    const QStringView aboveWords = QStringView(paragraph).sliced(above.textStart(), above.textLength()).trimmed();
    if (WordsIn(aboveWords) < 2)
        return false;
    const qsizetype lastSpace = std::max(aboveWords.lastIndexOf(' '), aboveWords.lastIndexOf(QChar::Nbsp));
    const QString together = aboveWords.sliced(lastSpace + 1).toString() + ' ' +
                             QStringView(paragraph).sliced(above.textStart() + above.textLength()).toString();
    // What a label and the measure may differ by in rounding, which the balancing leaves as room.
    constexpr qreal Rounding = 1.5;
    return QFontMetricsF(font).horizontalAdvance(together.trimmed()) <= width - Rounding;
}

// Whether the line ends on a hyphen after a part of one or two letters that begins a word, as "e-".
bool EndsOnAShortPart(QStringView line)
{
    line = line.trimmed();
    if (!line.endsWith('-'))
        return false;
    qsizetype start = line.size() - 1;
    while (start > 0 && line[start - 1].isLetter())
        --start;
    const qsizetype part = line.size() - 1 - start;
    return part >= 1 && part <= 2 && (start == 0 || !line[start - 1].isLetterOrNumber());
}

} // namespace

std::optional<std::string> FaultOfWrapping(const QString& text, bool styled, const QFont& font, qreal width)
{
    QTextDocument document;
    Engine::PrepareAsText(document, text, styled, font);
    document.setTextWidth(width);
    document.documentLayout()->documentSize();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QString paragraph = block.text();
        const QTextLayout& layout = *block.layout();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
        for (int index = 0; index < layout.lineCount(); ++index)
        {
            const QTextLine line = layout.lineAt(index);
            const QStringView words = QStringView(paragraph).sliced(line.textStart(), line.textLength());
            const auto fault = [&](const char* what) {
                return fmt::format("{} on \"{}\"", what, words.toString().toStdString());
            };
            if (index + 1 == layout.lineCount())
            {
                if (index > 0 && WordsIn(words) == 1 && CouldComeDown(paragraph, layout.lineAt(index - 1), font, width))
                    return fault("a lone last word");
                break;
            }
            // A line breaks after a space where it may, or where the rules of breaking allow it.
            const int end = line.textStart() + line.textLength();
            breaks.setPosition(end);
            if (!PartsWords(paragraph[end - 1]) && !breaks.isAtBoundary())
                return fault("a break inside a word");
            if (EndsOnAShortPart(words))
                return fault("a line that ends on a short part");
        }
    }
    return std::nullopt;
}

std::optional<std::string> FaultOfWrappingBetween(const QString& text, bool styled, const QFont& font, qreal from,
                                                  qreal to)
{
    for (qreal width = std::max(from, std::ceil(Engine::LongestWordWidth(text, styled, font))); width <= to; ++width)
    {
        const QString even = Engine::WithoutLoneLastWord(text, styled, font, width);
        for (const qreal laidOut : {width, Engine::BalancedWidth(even, styled, font, width)})
            if (const std::optional<std::string> fault = FaultOfWrapping(even, styled, font, laidOut))
                return fmt::format("{} at {} px", *fault, laidOut);
    }
    return std::nullopt;
}

} // namespace Testing
