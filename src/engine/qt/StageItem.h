#pragma once

#include "engine/stage/Input.h"

#include <QQuickItem>

#include <cstdint>

namespace Engine
{

/// Mirrors the world's renderers, and passes the mouse on as a finger.
class StageItem final : public QQuickItem
{
public:
    StageItem();

    /// Asks for a new drawing only when the world has changed since the last.
    void UpdateIfChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override { Forward(PointerAction::Press, event->position()); }
    void mouseMoveEvent(QMouseEvent* event) override { Forward(PointerAction::Move, event->position()); }
    void mouseReleaseEvent(QMouseEvent* event) override { Forward(PointerAction::Release, event->position()); }
    void mouseUngrabEvent() override;

private:
    void Forward(PointerAction action, QPointF position);

    std::uint64_t _drawnRevision = 0;
    bool _drewStandIns = false;
    bool _pressed = false;
};

} // namespace Engine
