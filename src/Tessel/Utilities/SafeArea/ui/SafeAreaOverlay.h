#pragma once

#include "engine/qt/QmlView.h"

namespace Tessel
{

/// A picture of a device's frame over the whole screen, turned when that is in landscape.
class SafeAreaOverlay final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString asset MEMBER _asset NOTIFY AssetChanged)

public:
    /// A path in assets/; an empty one shows nothing.
    void ShowPicture(const std::string& asset)
    {
        if (std::exchange(_asset, QString::fromStdString(asset)) != _asset)
            Q_EMIT AssetChanged();
        _view.SetVisible(!asset.empty());
    }

Q_SIGNALS:
    void AssetChanged();

private:
    QString _asset;
    Engine::QmlView _view{"Tessel/Utilities/SafeArea/ui/SafeAreaOverlay.qml", *this, Engine::UiLayer::Qa};
};

} // namespace Tessel
