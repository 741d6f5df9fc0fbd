// Between the engine's types and Qt's.
#pragma once

#include "engine/Runtime.h"
#include "engine/core/Geometry.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <string>
#include <string_view>

namespace Engine
{

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text);
}

inline QColor ToQt(Color color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

/// A file of assets/ as the source of a QML Image; no source for an empty path.
inline QUrl AssetUrl(const std::string& path)
{
    return path.empty() ? QUrl() : QUrl(ToQt("qrc:/assets/" + path));
}

/// A QML file of the app's views, by its name there.
inline QUrl ViewUrl(std::string_view file)
{
    return QUrl(ToQt("qrc:/qml/" + std::string(file)));
}

/// From screen pixels, counted from the bottom, to QML's dp, counted from the top.
inline QPointF ScreenToUi(Vec2 pixel)
{
    return QPointF(pixel.x, Screen().Size().y - pixel.y) / Screen().PixelsPerDp();
}

inline QRectF ScreenToUi(Rect pixels)
{
    return {ScreenToUi(Vec2{pixels.x, pixels.Top()}), ScreenToUi(Vec2{pixels.Right(), pixels.y})};
}

inline Vec2 UiToScreen(QPointF point)
{
    const QPointF pixel = point * Screen().PixelsPerDp();
    return {static_cast<float>(pixel.x()), Screen().Size().y - static_cast<float>(pixel.y())};
}

} // namespace Engine
