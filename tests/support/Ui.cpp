#include "support/Ui.h"

#include "engine/qt/Convert.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/stage/Camera.h"
#include "support/Wrapping.h"

#include <QDir>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{

using Engine::DeviceWindow;

DeviceWindow& Window()
{
    if (!DeviceWindow::Current())
        throw std::logic_error("This run has no window; set WithWindow before the launch.");
    return *DeviceWindow::Current();
}

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& items)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    // Layouts place their items when they are polished, which otherwise happens only for drawing.
    item.ensurePolished();
    items.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        CollectVisible(*child, items);
}

/// In the order of drawing.
std::vector<QQuickItem*> VisibleItems()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QQuickItem*> items;
    // A layout that has changed its size makes the one around it want another turn.
    for (int pass = 0; pass < 3; ++pass)
    {
        items.clear();
        CollectVisible(Window().GetScreenItem(), items);
    }
    return items;
}

void ScrollIntoView(const QQuickItem& item)
{
    for (QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
    {
        const QPointF centre = item.mapToItem(ancestor, item.boundingRect().center());
        if (!ancestor->inherits("QQuickFlickable") || ancestor->contains(centre))
            continue;
        const auto scroll = [&](const char* position, const char* extent, double offset, double room) {
            const double wanted = ancestor->property(position).toDouble() + offset - room / 2;
            ancestor->setProperty(position,
                                  std::clamp(wanted, 0.0, std::max(ancestor->property(extent).toDouble() - room, 0.0)));
        };
        scroll("contentX", "contentWidth", centre.x(), ancestor->width());
        scroll("contentY", "contentHeight", centre.y(), ancestor->height());
    }
}

// Where the last word of a text begins, after a space or a no-break space; none when that word begins the text or a
// line of its own. Tags are no words, nor is a mark that a no-break space binds to the word before it, as in French
// "améliorer ?": a word has a letter or a figure.
std::optional<qsizetype> LastWordStart(const QString& text, bool styled)
{
    bool hasLetter = false;
    for (qsizetype at = text.size(); at > 0;)
    {
        const QStringView before = QStringView(text).first(at);
        if (styled && before.endsWith('>'))
        {
            const qsizetype open = before.lastIndexOf('<');
            if (open < 0 || before.sliced(open).startsWith(u"<br", Qt::CaseInsensitive))
                return std::nullopt;
            at = open;
            continue;
        }
        if (before.endsWith('\n'))
            return std::nullopt;
        const qsizetype space = styled && before.endsWith(u"&nbsp;") ? 6 : before.back().isSpace() ? 1 : 0;
        if (space > 0 && hasLetter)
            return at;
        hasLetter = hasLetter || (space == 0 && before.back().isLetterOrNumber());
        at -= std::max<qsizetype>(space, 1);
    }
    return std::nullopt;
}

// The tags of emphasis still open at `at`, so that a word cut out of a styled text is measured in its own type.
QString OpenEmphasisAt(const QString& text, qsizetype at)
{
    static const QRegularExpression tag(R"(<(/?)(b|i|u|strong|em)\b[^>]*>)", QRegularExpression::CaseInsensitiveOption);
    QStringList open;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text.first(at)))
    {
        const QString opening = '<' + match.captured(2).toLower() + '>';
        if (match.captured(1).isEmpty())
            open.append(opening);
        else if (const qsizetype last = open.lastIndexOf(opening); last >= 0)
            open.removeAt(last);
    }
    return open.join(QString());
}

QPoint ToWindow(QPointF point)
{
    return Window().GetScreenItem().mapToScene(point).toPoint();
}

} // namespace

QQuickItem* Ui::Find(const std::string& name) const
{
    const std::vector<QQuickItem*> items = VisibleItems();
    const auto found = std::ranges::find(items.rbegin(), items.rend(), Engine::ToQt(name), &QQuickItem::objectName);
    return found == items.rend() ? nullptr : *found;
}

bool Ui::IsDrawnOver(const std::string& upper, const std::string& lower) const
{
    const std::vector<QQuickItem*> items = VisibleItems();
    const auto last = [&](const std::string& name) {
        return std::ranges::find(items.rbegin(), items.rend(), Engine::ToQt(name), &QQuickItem::objectName);
    };
    return last(upper) != items.rend() && last(lower) != items.rend() && last(upper) < last(lower);
}

std::vector<std::string> Ui::Texts() const
{
    std::vector<std::string> texts;
    for (const QQuickItem* item : VisibleItems())
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            texts.push_back(item->property("text").toString().toStdString());
    return texts;
}

bool Ui::ShowsText(const std::string& fragment) const
{
    // A no-break space reads as a space.
    return std::ranges::any_of(Texts(), [&](const std::string& text) {
        const QString read = Engine::ToQt(text).replace(QLatin1String("&nbsp;"), " ").replace(QChar::Nbsp, ' ');
        return read.toStdString().find(fragment) != std::string::npos;
    });
}

std::vector<std::string> Ui::TextsEndingAParagraphOnALoneWord() const
{
    std::vector<std::string> texts;
    // The words of a button, whose type shrinks to fit it, are left as they fall.
    constexpr int FixedSize = 0;
    for (const QQuickItem* item : VisibleItems())
        if (item->inherits("QQuickText") && item->property("fontSizeMode").toInt() == FixedSize &&
            EndsAParagraphOnALoneWord(*item))
            texts.push_back(item->property("text").toString().toStdString());
    return texts;
}

std::vector<std::string> Ui::TextsWrappingBadlyAround(qreal spread) const
{
    std::vector<std::string> texts;
    constexpr int FixedSize = 0;
    constexpr int NoWrap = 0;
    for (const QQuickItem* item : VisibleItems())
    {
        if (!item->inherits("QQuickText") || item->property("fontSizeMode").toInt() != FixedSize ||
            item->property("wrapMode").toInt() == NoWrap || item->width() <= spread)
            continue;
        const QString text = item->property("text").toString();
        const QFont font = item->property("font").value<QFont>();
        const bool styled = item->property("textFormat").toInt() != Qt::PlainText;
        // What fits on one line at the narrowest width cannot wrap.
        const qreal narrowest = item->width() - spread;
        if (text.isEmpty() ||
            (!styled && !text.contains('\n') && QFontMetricsF(font).horizontalAdvance(text) < narrowest))
            continue;
        if (!_textsTried
                 .insert(fmt::format("{} {} {}", text.toStdString(), font.toString().toStdString(), item->width()))
                 .second)
            continue;
        if (const std::optional<std::string> fault =
                FaultOfWrappingBetween(text, styled, font, narrowest, item->width() + spread))
            texts.push_back(text.toStdString() + ": " + *fault);
    }
    return texts;
}

// Each paragraph is laid out by a copy of the text that ends with it, and its last line is no wider than its last word,
// while the line above holds more than one: where that holds one word too, none of it could come down.
bool Ui::EndsAParagraphOnALoneWord(const QQuickItem& text)
{
    if (text.property("lineCount").toInt() < 2)
        return false;
    const QString words = text.property("text").toString();
    const bool styled = text.property("textFormat").toInt() != Qt::PlainText;

    QQmlComponent component(&Window().GetQmlEngine());
    component.setData(
        "import QtQuick\nText { property real lastLine; property real lineAbove; onLineLaidOut: line => { "
        "if (line.isLast) lastLine = line.implicitWidth; else lineAbove = line.implicitWidth } }",
        QUrl());
    const auto copy = [&](const QString& shown) {
        std::unique_ptr<QObject> copy(component.create());
        if (!copy)
            throw std::runtime_error(component.errorString().toStdString());
        for (const char* property :
             {"font", "textFormat", "wrapMode", "lineHeight", "lineHeightMode", "leftPadding", "rightPadding", "width"})
            copy->setProperty(property, text.property(property));
        copy->setProperty("text", shown);
        return copy;
    };
    if (copy(words)->property("lineCount") != text.property("lineCount"))
        throw std::runtime_error("A copy of the text wraps otherwise: " + words.toStdString());

    const QRegularExpression lineBreak(styled ? R"(<br\b[^>]*>|\n)" : R"(\n)",
                                       QRegularExpression::CaseInsensitiveOption);
    std::vector<qsizetype> ends;
    for (const QRegularExpressionMatch& match : lineBreak.globalMatch(words))
        ends.push_back(match.capturedStart());
    ends.push_back(words.size());
    // The width of the words of the text from `from` to `to` in the type they are in, and half a pixel for rounding.
    const auto widthOf = [&](const QString& upToIt, qsizetype from, qsizetype to) {
        const QString part = (styled ? OpenEmphasisAt(upToIt, from) : QString()) + upToIt.sliced(from, to - from);
        return copy(part)->property("contentWidth").toDouble() + 0.5;
    };
    return std::ranges::any_of(ends, [&](qsizetype end) {
        const QString upToIt = words.first(end);
        const std::optional<qsizetype> lastWord = LastWordStart(upToIt, styled);
        if (!lastWord)
            return false;
        const std::unique_ptr<QObject> whole = copy(upToIt);
        if (whole->property("lineCount").toInt() < 2 ||
            whole->property("lastLine").toDouble() > widthOf(upToIt, *lastWord, upToIt.size()))
            return false;
        const qsizetype wordAbove = LastWordStart(upToIt.first(*lastWord), styled).value_or(0);
        return whole->property("lineAbove").toDouble() > widthOf(upToIt, wordAbove, *lastWord);
    });
}

QRectF Ui::AreaOf(const QQuickItem& item)
{
    return item.mapRectToItem(&Window().GetScreenItem(), item.boundingRect());
}

QPointF Ui::PointOf(Engine::Vec2 worldPosition)
{
    return Engine::ScreenToUi(Engine::MainCamera().WorldToScreen(worldPosition));
}

void Ui::Tap(const std::string& name)
{
    const QQuickItem* item = Find(name);
    ASSERT_TRUE(item) << "Nothing named " << name << " is on the screen";
    ScrollIntoView(*item);
    Tap(AreaOf(*item).center());
}

void Ui::Tap(QPointF point)
{
    Press(point);
    Release(point);
}

void Ui::Press(QPointF point)
{
    VisibleItems();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, ToWindow(point));
    _run.Step();
}

void Ui::Move(QPointF point)
{
    QTest::mouseMove(&Window(), ToWindow(point));
    _run.Step();
}

void Ui::Release(QPointF point)
{
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, ToWindow(point));
    _run.Step();
}

void Ui::Drag(QPointF from, QPointF to, int steps)
{
    Press(from);
    for (int i = 1; i <= steps; ++i)
        Move(from + (to - from) * i / steps);
    Release(to);
}

void Ui::PressKey(Qt::Key key)
{
    QTest::keyClick(&Window(), key);
    _run.Step();
}

void Ui::Type(const std::string& text)
{
    for (const char character : text)
        QTest::keyClick(&Window(), character);
    _run.Step();
}

QImage Ui::Grab() const
{
    QCoreApplication::processEvents();
    return Window().grabWindow();
}

void Ui::SaveScreenshot(const std::string& name) const
{
    const QString folder = qEnvironmentVariable("CANASTA_SCREENSHOTS");
    if (folder.isEmpty())
        return;

    // The second drawing has every picture at its final size.
    Grab();
    Window().contentItem()->childItems().front()->update();
    QDir().mkpath(folder);
    EXPECT_TRUE(Grab().save(folder + Engine::ToQt("/" + name + ".png")));
}

} // namespace Testing
