/*
 * Shows one test ad at a time through a QML view. Present replaces the content and makes the view
 * visible, QML reads the properties from that content, and click and close pass the user's action
 * to its handlers. Neither of the two hides the view, which takes a call to Dismiss.
 */
#pragma once

#include "engine/core/Failure.h"
#include "engine/qt/QmlView.h"

#include <QObject>
#include <QRectF>

namespace Platform
{

/// Draws a test ad.
class TestAdView final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString vendor READ Vendor NOTIFY Changed)
    Q_PROPERTY(QRectF area READ Area NOTIFY Changed)
    Q_PROPERTY(bool fullscreen READ IsFullscreen NOTIFY Changed)
    Q_PROPERTY(bool offersReward READ OffersReward NOTIFY Changed)

public:
    struct Content
    {
        std::string vendor;
        /// In dp.
        QRectF area;
        bool offersReward = false;
        Engine::Action onClick;
        /// Only a full-screen ad can be closed. It is told whether the reward was earned.
        std::function<void(bool)> onClose;
    };

    QString Vendor() const { return QString::fromStdString(_content.vendor); }
    QRectF Area() const { return _content.area; }
    // Follows from the close handler, so there is no separate flag to keep in step.
    bool IsFullscreen() const { return _content.onClose != nullptr; }
    bool OffersReward() const { return _content.offersReward; }

    void Present(Content content)
    {
        // The content is replaced before the signal, as bindings read the getters again on
        // Changed, and the view is shown last.
        _content = std::move(content);
        Q_EMIT Changed();
        _view.SetVisible(true);
    }

    void Dismiss() { _view.Hide(); }

    Q_INVOKABLE void click() const { Engine::Guarded(_content.onClick); }

    Q_INVOKABLE void close(bool earned) const
    {
        // Needs a content with onClose set, since calling an empty std::function throws.
        Engine::Guarded([&] { _content.onClose(earned); });
    }

Q_SIGNALS:
    void Changed();

private:
    Content _content;
    Engine::QmlView _view{"platform/desktop/ads/TestAd.qml", *this, Engine::UiLayer::Ads};
};

} // namespace Platform
