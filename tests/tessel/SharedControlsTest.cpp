/*
 * Shows the shared QML controls in a real window and checks how they look up texts, answer taps,
 * scroll and wrap, then checks the markup conversion of RichText on plain strings. The fixture
 * launches a run with a window and builds one gallery page in it, which the tests reach by object
 * name or by visible text. The wrapping tests create small components of their own on the same QML
 * engine and compare a label with the feature on against one with it off. The RichText tests need
 * neither window nor run.
 */
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/ui/RichText.h"
#include "engine/io/Resources.h"
#include "engine/qt/Convert.h"
#include "engine/qt/DeviceWindow.h"
#include "support/Ui.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

// The page counts close clicks in root.closes and gives names to the controls that the tests
// touch. The switch has a fixed checked value and no handler, and the nine repeated rows make the
// list taller than its 190 units, so that there is something to scroll.
constexpr const char* Gallery = R"(
import QtQuick
import QtQuick.Layouts
import Tessel.ui

Rectangle {
    id: root
    property var icons: []
    property int closes: 0
    anchors.fill: parent
    color: Style.felt

    DialogFrame {
        titleKey: "app_name"
        hasCloseButton: true
        onCloseClicked: ++root.closes

        RichLabel { Layout.fillWidth: true; richText: "<b>Bold</b>, <color=#B3302BFF>red</color> and <link=a>a link</link>" }
        ScrollList {
            objectName: "list"
            Layout.fillWidth: true
            Layout.preferredHeight: 190
            ListRow { text: "Sound"; iconName: "sound"; Switch { objectName: "switch"; checked: true } }
            ListRow { text: "Hints"; detail: "Shown on your turn"; iconName: "hint"; Switch {} }
            Repeater { model: 9; ListRow { key: "back"; value: "12"; iconName: "trophy"; hasChevron: true } }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 12
            Repeater { model: root.icons; Icon { name: modelData } }
        }
        Label { key: "no_such_key"; fallback: "{0} points"; parameters: [120] }
        PrimaryButton { Layout.fillWidth: true; text: "New game"; iconName: "plus" }
        RowLayout {
            SecondaryButton { Layout.fillWidth: true; key: "close" }
            TextButton { key: "ok" }
            Spinner {}
        }
    }
    Row {
        x: 16; y: 40; spacing: 8
        IconButton { iconName: "settings"; onFelt: true }
        SecondaryButton { text: "Undo"; iconName: "undo"; onFelt: true }
        PrimaryButton { text: "Meld"; onFelt: true; enabled: false }
    }
})";

struct SharedControls : testing::Test
{
    // The window must be asked for before the launch, as the QML engine and the screen item used
    // below both come from it. The parent goes in as an initial property because the root anchors
    // itself to it.
    SharedControls()
    {
        run.WithWindow = true;
        run.Launch();

        // The gallery takes icon names without their extension, so the last four characters are
        // cut off: "plus.png" becomes "plus".
        QStringList icons;
        for (const std::string& file : Engine::Resources::List("icons"))
            icons.append(Engine::ToQt(file).chopped(4));
        Engine::DeviceWindow& window = *Engine::DeviceWindow::Current();
        QQmlComponent component(&window.GetQmlEngine());
        component.setData(Gallery, QUrl("qrc:/qml/Gallery.qml"));
        gallery.reset(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&window.GetScreenItem())}, {"icons", icons}}));
        // A fatal assertion cannot be used in a constructor, so a failure to build the page is
        // only recorded here, with the QML errors.
        EXPECT_TRUE(gallery) << component.errorString().toStdString();
    }

    // The order of these members matters: ui is built from run, and on destruction the gallery
    // goes first, while the window and the QML engine that it lives in still exist.
    Testing::TestRun run{R"({"base": "phone"})"};
    Testing::Ui ui{run};
    std::unique_ptr<QObject> gallery;
};

TEST_F(SharedControls, LabelsFollowAChangeOfLanguageAtOnce)
{
    // The label with the unknown key shows its fallback with 120 put in for {0}. That text comes
    // from no table, so it must read the same after the change of language.
    EXPECT_THAT(ui.Texts(), testing::IsSupersetOf({"Close", "Back", "120 points"}));
    ui.SaveScreenshot("controls");

    LocalizationController::ChangeLanguage(Language::German);
    EXPECT_THAT(ui.Texts(), testing::IsSupersetOf({"Schließen", "Zurück", "120 points"}));
}

TEST_F(SharedControls, TapsAreReportedButDecideNothingAndListsScroll)
{
    ui.Tap("closeButton");
    EXPECT_EQ(gallery->property("closes").toInt(), 1);

    ui.Tap("switch");
    // The tap leaves the switch on: the control does not flip itself, and nothing in the gallery
    // reacts to it by changing the value.
    EXPECT_TRUE(ui.Find("switch")->property("checked").toBool());

    const QPointF middle = Testing::Ui::AreaOf(*ui.Find("list")).center();
    // Dragging up by 90 moves the content up, which shows as a positive contentY.
    ui.Drag(middle, middle - QPointF(0, 90));
    EXPECT_GT(ui.Find("list")->property("contentY").toDouble(), 0);
}

TEST_F(SharedControls, ABalancedLabelWrapsIntoLinesOfEvenLengthAndNoMore)
{
    QQmlComponent component(&Engine::DeviceWindow::Current()->GetQmlEngine());
    // The labels share one sentence and differ in alignment, balancing and inset. The one named
    // narrower takes its width from the balanced label, about 3 less than that label's widest
    // line, to probe whether the balanced width could have been smaller.
    component.setData(R"(
import QtQuick
import Tessel.ui
Column {
    property string sentence: "By pressing Play, I confirm that I have read and accepted the"
    Label { objectName: "ragged"; width: 300; text: parent.sentence; horizontalAlignment: Text.AlignHCenter }
    Label { id: even; objectName: "even"; width: 300; text: parent.sentence; horizontalAlignment: Text.AlignHCenter; balanced: true; inset: 8 }
    Label { objectName: "short"; width: 300; text: "Players"; balanced: true }
    Label { objectName: "left"; width: 300; text: parent.sentence; balanced: true; inset: 8 }
    Label { objectName: "narrower"; width: Math.floor(even.contentWidth) - 3; text: parent.sentence }
})",
                      QUrl("qrc:/qml/Balanced.qml"));
    const std::unique_ptr<QObject> column(component.create());
    ASSERT_TRUE(column) << component.errorString().toStdString();
    const auto property = [&](const char* name, const char* which) {
        return column->findChild<QObject*>(name)->property(which).toDouble();
    };

    // The comparisons below mean something only if the plain label breaks into two lines at this
    // width, hence the fatal check.
    ASSERT_EQ(property("ragged", "lineCount"), 2);
    EXPECT_EQ(property("even", "lineCount"), 2);
    EXPECT_LT(property("even", "contentWidth"), property("ragged", "contentWidth") - 20);
    EXPECT_EQ(property("narrower", "lineCount"), 3) << "A narrower text would take another line";
    // More than the inset of 8, because the room saved by balancing is shared out equally on both
    // sides to keep the text centred.
    EXPECT_GT(property("even", "leftPadding"), 8);
    EXPECT_EQ(property("even", "leftPadding"), property("even", "rightPadding"));
    // A single line has nothing to balance, and this label sets no inset, so no padding may
    // appear.
    EXPECT_EQ(property("short", "leftPadding"), 0);

    EXPECT_EQ(property("left", "lineCount"), 2);
    EXPECT_EQ(property("left", "leftPadding"), 8) << "A text aligned to the left keeps its edge";
    EXPECT_EQ(property("left", "contentWidth"), property("even", "contentWidth")) << "and wraps as the centred one";
}

// One sample text with what it does when left alone. The flag describes the layout without
// noLoneLastWord, and it also decides whether the test expects any line to change.
struct Paragraph
{
    const char* Case;
    const char* RichText;
    bool EndsAParagraphOnALoneWord;
};

// Each is 300 wide, and the first ones end a paragraph on one word unless its last lines are evened.
constexpr Paragraph Paragraphs[] = {
    {"plain", "Draw one card from the stock or take the pile. Meld if you wish, then discard one.", true},
    {"styled", "Equal totals make the game a <b>draw</b>, which the statistics count as a game <b>lost</b>.", true},
    {"in a bold phrase", "Draw one card from the stock or take the pile. Meld if you wish, then <b>discard one</b>.",
     true},
    {"above another", "Draw one card from the stock or take the pile. Meld if you wish, then discard one.\nPlay on.",
     true},
    {"after a hyphenated word", "Draw one card from the stock or take the pile. Then see the round-by-round total.",
     true},
    {"broken at a hyphen above it", "Draw one card from the stock or take the pile and see the round-by-round sum.",
     true},
    {"broken at its own hyphen", "Draw one card from the stock or take the pile. Tell us what you think by e-mail.",
     true},
    {"two words at the end", "Draw one card from the stock or take the discard pile. Then discard a card.", false},
    {"a line break of its own", "Draw one card from the stock or take the discard pile.\nAlone", false},
    {"one line", "Players", false},
};

TEST_F(SharedControls, AParagraphEndsOnTwoWordsOrMoreAndKeepsItsOtherLines)
{
    QQmlComponent component(&Engine::DeviceWindow::Current()->GetQmlEngine());
    component.setData(R"(
import QtQuick
import Tessel.ui
RichLabel {
    property var lineWidths: []
    width: 300
    onLineLaidOut: line => { if (line.number === 0) lineWidths = []; lineWidths.push(line.implicitWidth); }
})",
                      QUrl("qrc:/qml/Paragraph.qml"));
    // On failure this records the QML errors and returns null, which the fatal check in the loop
    // catches before the item is used.
    const auto paragraph = [&](const char* text, bool noLoneLastWord) {
        std::unique_ptr<QObject> label(
            component.createWithInitialProperties({{"richText", text}, {"noLoneLastWord", noLoneLastWord}}));
        if (!label)
            ADD_FAILURE() << component.errorString().toStdString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(label.release()));
    };
    const auto lineWidths = [](const QQuickItem& label) {
        std::vector<double> widths;
        for (const QVariant& width : label.property("lineWidths").toList())
            widths.push_back(width.toDouble());
        return widths;
    };

    for (const Paragraph& example : Paragraphs)
    {
        SCOPED_TRACE(example.Case);
        const std::unique_ptr<QQuickItem> ragged = paragraph(example.RichText, false);
        const std::unique_ptr<QQuickItem> even = paragraph(example.RichText, true);
        ASSERT_TRUE(ragged && even);
        // Proves first that the sample behaves as its flag says; otherwise the check on the evened
        // label could pass without showing anything.
        ASSERT_EQ(Testing::Ui::EndsAParagraphOnALoneWord(*ragged), example.EndsAParagraphOnALoneWord);
        EXPECT_FALSE(Testing::Ui::EndsAParagraphOnALoneWord(*even));
        constexpr QChar WordJoiner(0x2060);
        // Evening may bind words only by no-break spaces and word joiners. With the first turned
        // back into blanks and the second removed, the text must equal the untouched one.
        EXPECT_EQ(even->property("text").toString().replace("&nbsp;", " ").remove(WordJoiner),
                  ragged->property("text").toString());
        const std::vector<double> raggedLines = lineWidths(*ragged);
        const std::vector<double> evenLines = lineWidths(*even);
        ASSERT_EQ(evenLines.size(), raggedLines.size()) << "No paragraph grows taller";
        std::vector<std::size_t> changed;
        for (std::size_t line = 0; line < evenLines.size(); ++line)
            if (evenLines[line] != raggedLines[line])
                changed.push_back(line);
        // Samples that already end well must come out with the same width on every line.
        if (!example.EndsAParagraphOnALoneWord)
        {
            EXPECT_THAT(changed, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(changed.size(), 2U) << "Only the last two lines of the paragraph change";
        // Indices were collected in rising order, so the second is the lower line. It is taken
        // from the changes and not from the line count because a paragraph may have another below
        // it, as in the sample that ends in "Play on."
        const std::size_t last = changed[1];
        EXPECT_EQ(changed[0], last - 1);
        EXPECT_GT(evenLines[last], 2 * raggedLines[last]);
        EXPECT_LE(evenLines[last], evenLines[last - 1]) << "The last line stays the shorter";
    }
}

// The colour is written as RRGGBBAA in the source, but Qt wants the alpha first, so #FF000080
// becomes #80FF0000. The unknown img tag is escaped and shown as text, while the plain form drops
// the known tags and keeps the unknown one as it stands.
TEST(RichText, KeepsItsOwnTagsAndEscapesEverythingElse)
{
    const std::string text = "<color=#FF000080><b>a</b></color>\n<img src=x> & <link=\"terms\">b</link>";
    EXPECT_EQ(RichText::ToStyled(text),
              "<font color=\"#80FF0000\"><b>a</b></font><br>&lt;img src=x&gt; &amp; <a href=\"terms\">b</a>");
    EXPECT_EQ(RichText::ToPlain(text), "a\n<img src=x> & b");
}

TEST(RichText, KeepsTheWordsOfALinkOnOneLine)
{
    // The target of a link may stand with or without quotes. Blanks inside a link become no-break
    // spaces, also within a nested tag, while those around it stay ordinary, so a line can still
    // break before or after the link.
    const std::string text =
        "read the <link=\"terms\"><u>Terms of use</u></link> and <link=privacy>Privacy policy</link> now";
    EXPECT_EQ(RichText::ToStyled(text), "read the <a href=\"terms\"><u>Terms&nbsp;of&nbsp;use</u></a> and "
                                        "<a href=\"privacy\">Privacy&nbsp;policy</a> now");
    EXPECT_EQ(RichText::ToPlain(text), "read the Terms of use and Privacy policy now");
}

// A Text in StyledText breaks a line at a no-break space written as itself.
TEST(RichText, WritesNoBreakSpacesAsEntitiesThatBind)
{
    // Only U+00A0 has a named entity here; U+202F and U+2007 come out as the decimal numbers 8239
    // and 8199.
    EXPECT_EQ(RichText::ToStyled("Appuyez sur \u00ab\u00a0<b>Accepter</b>\u00a0\u00bb\u202f!\u2007"),
              "Appuyez sur \u00ab&nbsp;<b>Accepter</b>&nbsp;\u00bb&#8239;!&#8199;");
}

TEST(RichText, LaysTwoLinksApartOnLinesOfTheirOwnWhereOnlyBlanksPartThem)
{
    // The whole run of blanks between the links turns into a single line break. In the second text
    // a bold word stands between the links, so the blanks there stay.
    const std::string text = "a\n<link=\"terms\"><u>Terms</u></link>        <link=\"privacy\"><u>Privacy</u></link>\nb";
    EXPECT_EQ(RichText::ToStyled(text),
              "a<br><a href=\"terms\"><u>Terms</u></a><br><a href=\"privacy\"><u>Privacy</u></a><br>b");
    EXPECT_EQ(RichText::ToStyled("<link=a>A</link> <b>x</b> <link=b>B</link>"),
              "<a href=\"a\">A</a> <b>x</b> <a href=\"b\">B</a>");
}

} // namespace
} // namespace Tessel
