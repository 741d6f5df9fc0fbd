#pragma once

#include "engine/Runtime.h"

#include <QObject>

namespace Canasta
{

/// Opens the link that is tapped in a rich-text label. A panel offers it as a property, and the label says
/// `onLinkActivated: link => panel.links.open(link)`.
class SimpleOpenHyperlinks final : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void open(const QString& link) const
    {
        Engine::Guarded([&] { Engine::OpenUrl(link.toStdString()); });
    }
};

} // namespace Canasta
