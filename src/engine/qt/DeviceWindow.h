#pragma once

#include "engine/core/Object.h"
#include "engine/qt/QmlView.h"
#include "engine/stage/Overlay.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

class QQmlComponent;

namespace Engine
{

class StageItem;

/// The window that shows the device's screen, scaled to fit: the table, and the QML views above it.
class DeviceWindow final : public QQuickWindow, public Object
{
public:
    /// Gives the run its window, one window unit to a dp. Call it before anything else is added to the run.
    static DeviceWindow& Open();
    /// Null in a run without a window.
    static DeviceWindow* Current();

    DeviceWindow();
    ~DeviceWindow() override;

    /// Shows the window and lets it drive the run: frames by the timer, focus and pause by the desktop.
    void Run();

    /// The window owns the item until somebody deletes it. Throws when the file does not load.
    QQuickItem* CreateView(const std::string& file, QObject& panel);
    void BringToFront(QQuickItem& view, UiLayer layer);

    QQmlEngine& GetQmlEngine() { return _qml; }
    /// The parent of every view.
    QQuickItem& GetScreenItem() const { return *_screen; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QQuickItem* Instantiate(const std::string& file, const QVariantMap& properties);
    void PaceFrames();
    void FitScreen();
    void MirrorFrame();

    QQmlEngine _qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>> _components;
    std::unique_ptr<StageItem> _stage;
    std::unique_ptr<QQuickItem> _screen;
    QTimer _frameTimer;
    /// Since the last touch, key or drawing of something that no endless loop changed.
    QElapsedTimer _sinceActivity;
    /// The world's revision when last drawn, less what endless loops made of it.
    std::uint64_t _drawnNotByLoops = 0;
    Rect _fittedSafeArea;
    std::vector<ImmediateOverlay::Box> _overlay;
    int _viewsRaised = 0;
};

/// Sets the type, the look of the controls and the renderer. Call it once, after making the application object.
void PrepareQt();

} // namespace Engine
