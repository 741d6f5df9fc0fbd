/*
 * Pictures are converted between encoded bytes and a bottom-up array of colours, with Qt doing the
 * decoding and encoding. Qt counts rows from the top, so Decode and EncodePng each flip them.
 * Reads clamp to the edges while writes outside are dropped.
 */
#include "engine/stage/Texture.h"

#include "engine/io/Resources.h"

#include <QBuffer>
#include <QImage>

namespace Engine
{

// At least one pixel each way, so that GetPixel always has an edge to clamp to. The pixel count
// relies on _width and _height being declared, and so set, before _pixels.
Texture::Texture(int width, int height, TextureFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format),
      _pixels(static_cast<std::size_t>(_width) * _height)
{
}

std::shared_ptr<Texture> Texture::Decode(const Bytes& encoded)
{
    const QImage image = QImage::fromData(QByteArrayView(encoded)).mirrored();
    if (image.isNull())
        return nullptr;

    auto texture = std::make_shared<Texture>(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            texture->SetPixel(x, y, {pixel.redF(), pixel.greenF(), pixel.blueF(), pixel.alphaF()});
        }
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& resourcePath)
{
    const std::optional<Bytes> encoded = resourcePath.empty() ? std::nullopt : Resources::Load(resourcePath);
    return encoded ? Decode(*encoded) : nullptr;
}

Bytes Texture::EncodePng() const
{
    QImage image(_width, _height, QImage::Format_ARGB32);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
        {
            const Color pixel = GetPixel(x, y);
            // With a height of 4, row 0 goes to Qt's row 3. The format keeps eight bits per
            // channel, so finer shades are rounded.
            image.setPixelColor(x, _height - 1 - y, QColor::fromRgbF(pixel.r, pixel.g, pixel.b, pixel.a));
        }

    QBuffer png;
    image.save(&png, "PNG");
    return png.data().toStdString();
}

Color Texture::GetPixel(int x, int y) const
{
    return _pixels[static_cast<std::size_t>(std::clamp(y, 0, _height - 1)) * _width + std::clamp(x, 0, _width - 1)];
}

// Whole coordinates fall on pixels: at width 4, u = 0.25 gives x = 1 and reads pixel 1 alone,
// while 0.375 gives 1.5 and mixes pixels 1 and 2 equally. At u = 1 both neighbours clamp to pixel
// 3.
Color Texture::Sample(float u, float v) const
{
    const float x = u * _width;
    const float y = v * _height;
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const auto row = [&](int at) { return Lerp(GetPixel(left, at), GetPixel(left + 1, at), x - left); };
    return Lerp(row(bottom), row(bottom + 1), y - bottom);
}

void Texture::SetPixel(int x, int y, Color color)
{
    // An Rgb24 texture is kept opaque here, whatever alpha comes in.
    if (x >= 0 && x < _width && y >= 0 && y < _height)
        _pixels[static_cast<std::size_t>(y) * _width + x] =
            _format == TextureFormat::Rgb24 ? color.WithAlpha(1) : color;
}

} // namespace Engine
