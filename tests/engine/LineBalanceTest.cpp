#include "engine/qt/LineBalance.h"

#include <QTextLayout>
#include <gmock/gmock.h>

namespace
{

// The two ways a label uses the balancing: a paragraph keeps its width and only evens its last lines; a title or a
// notice is also as narrow as its lines can be.
enum class Shown
{
    AsAParagraph,
    Balanced,
};

// The lines of a plain text as a label of that width lays them out, with the no-break forms read as they look.
std::string LinesAt(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(width);
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    constexpr QChar WordJoiner(0x2060);
    return lines.join(" / ").replace(QChar::Nbsp, ' ').remove(WordJoiner).toStdString();
}

std::string LinesShown(Shown shown, const QString& text, int pixelSize, qreal width)
{
    QFont font("Inter");
    font.setPixelSize(pixelSize);
    const QString even = Engine::WithoutLoneLastWord(text, false, font, width);
    return LinesAt(even, font, shown == Shown::Balanced ? Engine::BalancedWidth(even, false, font, width) : width);
}

struct Wrapped
{
    const char* Case;
    Shown Label;
    const char* Text;
    int PixelSize;
    qreal Width;
    const char* Lines;
};

// French puts a no-break space before "?", "!", ":" and ";".
constexpr Wrapped Texts[] = {
    {"a balanced title is never narrower than its longest word", Shown::Balanced,
     "Απενεργοποίηση εξατομικευμένων διαφημίσεων;", 22, 300, "Απενεργοποίηση / εξατομικευμένων / διαφημίσεων;"},
    {"a part of one letter before a hyphen stays with the rest", Shown::Balanced,
     "Teşekkürler! Sana e-postayla yanıt vereceğiz.", 16, 300, "Teşekkürler! Sana / e-postayla yanıt vereceğiz."},
    {"a word with the no-break space before its mark is one word", Shown::AsAParagraph,
     "Merci. Nous direz-vous ce que nous pourrions améliorer\u00a0?", 14, 304,
     "Merci. Nous direz-vous ce que / nous pourrions améliorer ?"},
    {"so is the rest of a hyphenated word with its mark", Shown::AsAParagraph,
     "Chaque semaine apporte un nouveau motif. Jouer avec celui-ci\u00a0?", 14, 215,
     "Chaque semaine apporte un / nouveau motif. Jouer / avec celui-ci ?"},
    // A bound hyphen is as wide as a free one, so the bound words fall as the free ones would have.
    {"a bound hyphen takes no less room, in Greek", Shown::AsAParagraph, "Ευχαριστούμε! Θα σου απαντήσουμε με e-mail.",
     14, 314, "Ευχαριστούμε! Θα σου απαντήσουμε / με e-mail."},
    {"in German", Shown::AsAParagraph, "Danke! Wir antworten dir per E-Mail.", 14, 238,
     "Danke! Wir antworten / dir per E-Mail."},
    {"in English", Shown::AsAParagraph, "Thank you! We will answer you by e-mail.", 14, 270,
     "Thank you! We will answer / you by e-mail."},
    {"and with a longer first part", Shown::AsAParagraph, "Our rules are well-known.", 14, 167,
     "Our rules / are well-known."},
    {"the rest of a hyphenated word is no word", Shown::AsAParagraph, "Our rules are well-known.", 14, 122,
     "Our rules / are well-known."},
    {"once two words have come down, a hyphenated word comes whole", Shown::AsAParagraph,
     "Keep a close watch on the well-guarded pile of discards.", 14, 311,
     "Keep a close watch on the well-guarded / pile of discards."},
    {"a hyphen between figures is no place to break", Shown::AsAParagraph,
     "Each player is dealt a hand of 10-15 cards.", 14, 129, "Each player is dealt / a hand / of 10-15 cards."},
};

TEST(LineBalance, BreaksLinesWhereATypesetterWould)
{
    for (const Wrapped& text : Texts)
        EXPECT_EQ(LinesShown(text.Label, QString::fromUtf8(text.Text), text.PixelSize, text.Width), text.Lines)
            << text.Case;
}

struct KeptTogether
{
    const char* Text;
    std::vector<const char*> Together;
};

// Each with words that no line parts at any width: a number and the word it counts, a number and the words it ends,
// guillemets and the words inside, with plain spaces between.
const KeptTogether KeptTexts[] = {
    {"Eine Kanasta zählt 500 Punkte, mit wilden Karten nur 300.", {"500 Punkte", "Karten nur 300."}},
    {"Les jokers valent 50, as et deux 20, du huit au roi 10, les autres 5.",
     {"valent 50,", "deux 20,", "roi 10,", "autres 5."}},
    {"Vos combinaisons valent 1240 points, mais il en faut 1500 pour ouvrir.", {"1240 points", "1500 pour"}},
    {"Appuyez sur « Accepter » pour nous autoriser à partager vos données.", {"« Accepter »"}},
};

TEST(LineBalance, KeepsANumberWithItsWordAndAGuillemetWithItsWordsAtEveryWidth)
{
    for (const KeptTogether& kept : KeptTexts)
        for (const Shown shown : {Shown::AsAParagraph, Shown::Balanced})
            for (int width = 120; width <= 420; width += 3)
            {
                const std::string lines = LinesShown(shown, QString::fromUtf8(kept.Text), 14, width);
                for (const char* together : kept.Together)
                    EXPECT_THAT(lines, testing::HasSubstr(together)) << "at " << width << " px";
            }
}

} // namespace
