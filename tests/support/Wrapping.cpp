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

// The text as a label lays it out. A Text in StyledText reads a no-break space written as itself as a plain one, at
// which a line may break; only as an entity does it bind.
QString AsLaidOut(const QString& text, bool styled)
{
    if (!styled)
        return text;
    QString laidOut = text;
    for (const QChar noBreak : {QChar(QChar::Nbsp), QChar(0x202F), QChar(0x2007)})
        laidOut.replace(noBreak, ' ');
    return laidOut;
}

// The marks after which a number ends what the words before it say.
constexpr QStringView PhraseEnds = u",.;:!?)";

// Whether the words end on a number that counts what follows: a word that begins with a figure, holds no letter and
// ends no phrase.
bool EndsOnANumber(QStringView words)
{
    const QStringView last = words.sliced(words.lastIndexOf(' ') + 1);
    return !last.isEmpty() && last.front().isDigit() && !PhraseEnds.contains(last.back()) &&
           std::ranges::none_of(last, [](QChar character) { return character.isLetter(); });
}

// Whether the words begin on a number that ends what the words before it say, as "20," after "twos".
bool BeginsOnANumberThatEndsAPhrase(QStringView words)
{
    const qsizetype space = words.indexOf(' ');
    const QStringView first = space < 0 ? words : words.first(space);
    return !first.isEmpty() && first.front().isDigit() &&
           std::ranges::none_of(first, [](QChar character) { return character.isLetter(); }) &&
           (first.size() == words.size() || PhraseEnds.contains(first.back()));
}

// What stands where a line ends and the next begins, and should not part: a number from the word it counts, "«" from
// the words it opens, and "»" from those it closes. A line break of the text's own parts what it will.
const char* FaultOfLineEnd(QStringView line, QStringView next, QChar lastOfLine)
{
    constexpr QChar Opening(0x00AB);
    constexpr QChar Closing(0x00BB);
    if (next.isEmpty() || lastOfLine == QChar::LineSeparator)
        return nullptr;
    if (line.endsWith(Opening))
        return "a line that ends on an opening guillemet";
    if (next.startsWith(Closing))
        return "a line that begins with a closing guillemet";
    if (EndsOnANumber(line) && next.front().isLetter())
        return "a number parted from its word";
    if (!line.isEmpty() && line.back().isLetter() && BeginsOnANumberThatEndsAPhrase(next))
        return "a number parted from the words it ends";
    return nullptr;
}

// The width of the widest run of the text between two places where a line may break, as the rules of breaking and the
// spaces that part words say: a line narrower than that cannot hold it whole.
qreal WidestUnbreakableRun(const QString& text, bool styled, const QFont& font)
{
    QTextDocument document;
    Engine::PrepareAsText(document, AsLaidOut(text, styled), styled, font);
    constexpr qreal Unbounded = 1e6;
    document.setTextWidth(Unbounded);
    document.documentLayout()->documentSize();
    // The space after the last letter counts too, as a line's own width counts it.
    const qreal trailingSpacing = font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : 0;
    qreal widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QString paragraph = block.text();
        const QTextLayout& layout = *block.layout();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
        int start = 0;
        for (int at = 1; at <= paragraph.size(); ++at)
        {
            breaks.setPosition(at);
            if (at < paragraph.size() && !breaks.isAtBoundary() && paragraph[at - 1] != QChar::LineSeparator)
                continue;
            int end = at;
            while (end > start &&
                   (Engine::PartsWords(paragraph[end - 1]) || paragraph[end - 1] == QChar::LineSeparator))
                --end;
            const QTextLine line = layout.lineForTextPosition(start);
            if (end <= start || !line.isValid())
                continue;
            // At the line's end the last letter's own spacing is counted only in the line's width.
            const qreal right = end == line.textStart() + line.textLength() ? line.x() + line.naturalTextWidth()
                                                                            : line.cursorToX(end) + trailingSpacing;
            widest = std::max(widest, right - line.cursorToX(start));
            start = at;
        }
    }
    return widest;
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
    Engine::PrepareAsText(document, AsLaidOut(text, styled), styled, font);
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
            if (!Engine::PartsWords(paragraph[end - 1]) && !breaks.isAtBoundary())
                return fault("a break inside a word");
            if (EndsOnAShortPart(words))
                return fault("a line that ends on a short part");
            const QStringView next = QStringView(paragraph).sliced(end).trimmed();
            if (const char* what = FaultOfLineEnd(words.trimmed(), next, paragraph[end - 1]))
                return fmt::format("{} on \"{}\" before \"{}\"", what, words.toString().toStdString(),
                                   next.first(std::min<qsizetype>(next.size(), 24)).toString().toStdString());
        }
    }
    return std::nullopt;
}

std::optional<std::string> FaultOfWrappingBetween(const QString& text, bool styled, const QFont& font, qreal from,
                                                  qreal to)
{
    for (qreal width = std::max(from, std::ceil(WidestUnbreakableRun(text, styled, font))); width <= to; ++width)
    {
        const QString even = Engine::WithoutLoneLastWord(text, styled, font, width);
        // The balancing binds a number to its word at any width, which may make a word wider than the line.
        if (width < WidestUnbreakableRun(even, styled, font))
            continue;
        for (const qreal laidOut : {width, Engine::BalancedWidth(even, styled, font, width)})
            if (const std::optional<std::string> fault = FaultOfWrapping(even, styled, font, laidOut))
                return fmt::format("{} at {} px", *fault, laidOut);
    }
    return std::nullopt;
}

} // namespace Testing
