#pragma once

#include "engine/core/Geometry.h"
#include "support/TestRun.h"

#include <QImage>
#include <QPointF>

#include <set>
#include <string>
#include <vector>

class QQuickItem;

namespace Testing
{

/// The finger and the eyes of a test: real pointer and key events on the window of a run that has one. Points are in
/// dp from the top left corner, and each gesture is followed by a frame.
class Ui
{
public:
    explicit Ui(TestRun& run) : _run(run) {}

    /// The visible item with this objectName that is drawn on top; null when there is none.
    QQuickItem* Find(const std::string& name) const;
    bool Shows(const std::string& name) const { return Find(name) != nullptr; }
    /// Whether both items are visible and the first is drawn after the second, so over it.
    bool IsDrawnOver(const std::string& upper, const std::string& lower) const;
    /// Every text that is visible, from the lowest view to the highest.
    std::vector<std::string> Texts() const;
    bool ShowsText(const std::string& fragment) const;
    /// The visible texts with a paragraph whose last line holds one word alone, after other lines of it; not those
    /// whose type shrinks to fit.
    std::vector<std::string> TextsEndingAParagraphOnALoneWord() const;
    /// The visible texts that would wrap in a way a typesetter mends, at some width from `spread` narrower than their
    /// own to `spread` wider, evened and balanced as a label does it; each with its fault. Not those whose type shrinks
    /// to fit, and each text at each width only once in a run.
    std::vector<std::string> TextsWrappingBadlyAround(qreal spread) const;
    /// Whether a paragraph of this Text, which a line break of its own ends, has one word alone on its last line under
    /// a line of more than one.
    static bool EndsAParagraphOnALoneWord(const QQuickItem& text);
    static QRectF AreaOf(const QQuickItem& item);
    static QPointF PointOf(Engine::Vec2 worldPosition);

    /// Taps the item where it is drawn, after scrolling it into view. Fails the test when there is none.
    void Tap(const std::string& name);
    void Tap(QPointF point);
    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);
    void Drag(QPointF from, QPointF to, int steps = 8);
    void PressKey(Qt::Key key);
    void PressBack() { PressKey(Qt::Key_Escape); }
    void Type(const std::string& text);

    QImage Grab() const;
    /// Writes "<name>.png" into the folder that CANASTA_SCREENSHOTS names, if it names one.
    void SaveScreenshot(const std::string& name) const;

private:
    TestRun& _run;
    mutable std::set<std::string> _textsTried;
};

} // namespace Testing
