#pragma once

#include "engine/core/Geometry.h"
#include "engine/io/FileSystem.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

class Bundle;

enum class TextureFormat
{
    Rgba32,
    /// Opaque.
    Rgb24
};

/// Pixels in memory, row by row from the bottom.
class Texture
{
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32);

    /// From PNG, JPEG or SVG; null when the bytes are none of them.
    static std::shared_ptr<Texture> Decode(const Bytes& encoded);
    /// A picture of the app's resources; null when there is none at that path or it is no picture.
    static std::shared_ptr<Texture> Load(const std::string& resourcePath);
    Bytes EncodePng() const;

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    TextureFormat GetFormat() const { return _format; }

    /// Coordinates beyond an edge read that edge.
    Color GetPixel(int x, int y) const;
    /// Bilinear, with u and v from 0 to 1.
    Color Sample(float u, float v) const;
    /// Coordinates beyond an edge are ignored.
    void SetPixel(int x, int y, Color color);

private:
    int _width;
    int _height;
    TextureFormat _format;
    std::vector<Color> _pixels;
};

/// A picture with a size in the world. It names an asset, or holds a texture.
struct Sprite
{
    std::string picture;
    Vec2 size{1, 1};
    /// The point of the picture that lies at the object's position, in fractions of the size from the lower left.
    Vec2 pivot{0.5f, 0.5f};
    std::shared_ptr<const Texture> texture;
    /// Keeps the picture's bundle open for as long as the sprite is in use.
    std::shared_ptr<const Bundle> bundle;

    bool operator==(const Sprite&) const = default;
    bool IsEmpty() const { return picture.empty() && !texture; }
    Rect Bounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

} // namespace Engine
