/*
 * Loads a panel's QML item through the current DeviceWindow on the first Show, and afterwards
 * raises it and switches its visibility.
 */
#include "engine/qt/QmlView.h"

#include "engine/qt/DeviceWindow.h"

#include <QQuickItem>

namespace Engine
{

QQmlEngine* FindQmlEngine()
{
    DeviceWindow* window = DeviceWindow::Current();
    return window ? &window->GetQmlEngine() : nullptr;
}

QmlView::QmlView(std::string file, QObject& panel, UiLayer layer) : _file(std::move(file)), _panel(panel), _layer(layer)
{
}

QmlView::~QmlView()
{
    // The QPointer is null if the item was deleted elsewhere, so nothing is deleted twice.
    const std::unique_ptr<QObject> item(_item);
}

void QmlView::Show()
{
    // Set before the window is looked for, so IsVisible follows Show in a run without a window
    // too.
    _visible = true;
    DeviceWindow* window = DeviceWindow::Current();
    if (!window)
        return;

    if (!_item)
        _item = window->CreateView(_file, _panel);
    auto& item = static_cast<QQuickItem&>(*_item);
    window->BringToFront(item, _layer);
    item.setVisible(true);
}

void QmlView::Hide()
{
    _visible = false;
    if (_item)
        static_cast<QQuickItem&>(*_item).setVisible(false);
}

void QmlView::SetVisible(bool visible)
{
    if (visible != _visible)
        visible ? Show() : Hide();
}

} // namespace Engine
