/*
 * Converts, scales and pastes textures pixel by pixel, makes sprites of them, and outlines
 * rectangles on the overlay. A format change for a sprite goes through ChangeFormat, which pastes
 * the old pixels into a new texture with ReplaceTexturePart.
 */
#include "Tessel/Utilities/TextureHelpers.h"

#include "engine/stage/Overlay.h"

namespace Tessel
{

using Engine::Texture;

Engine::Sprite TextureExtensions::ToSprite(TextureRef texture)
{
    constexpr float PixelsPerUnit = 100;
    // The texture must not be null here. Its size is read before the pointer is moved into the
    // sprite; 250 by 100 pixels become 2.5 by 1 units.
    const Engine::Vec2 size{texture->GetWidth() / PixelsPerUnit, texture->GetHeight() / PixelsPerUnit};
    return {.size = size, .texture = std::move(texture)};
}

TextureRef Texture2DHelper::ChangeFormat(const TextureRef& texture, Engine::TextureFormat format)
{
    // The caller may get back the very texture it passed in, shared and not copied; null stays
    // null.
    if (!texture || texture->GetFormat() == format)
        return texture;
    auto converted = std::make_shared<Texture>(texture->GetWidth(), texture->GetHeight(), format);
    ReplaceTexturePart(*converted, *texture, 0, 0);
    return converted;
}

Texture Texture2DHelper::ScaleTexture(const Texture& source, int targetWidth, int targetHeight)
{
    Texture scaled(targetWidth, targetHeight, source.GetFormat());
    // Sampling positions are fractions of the source: a target width of 4 reads at 0, 0.25, 0.5
    // and 0.75. Without the cast, integer division would make them all 0.
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x)
            scaled.SetPixel(x, y,
                            source.Sample(static_cast<float>(x) / targetWidth, static_cast<float>(y) / targetHeight));
    return scaled;
}

void Texture2DHelper::ReplaceTexturePart(Texture& baseTexture, const Texture& replaceTexture, int offsetX, int offsetY)
{
    for (int y = 0; y < replaceTexture.GetHeight(); ++y)
        for (int x = 0; x < replaceTexture.GetWidth(); ++x)
            baseTexture.SetPixel(offsetX + x, offsetY + y, replaceTexture.GetPixel(x, y));
}

Engine::Sprite SpriteHelper::ChangeTextureFormat(Engine::Sprite sprite, Engine::TextureFormat format)
{
    // Only the texture is exchanged; the sprite's size in world units stays as it was.
    sprite.texture = Texture2DHelper::ChangeFormat(sprite.texture, format);
    return sprite;
}

void RectExtensions::OutlineRect(Engine::Rect rect, Engine::Color color, float lineThickness)
{
    // The overlay counts from the top: on a screen 1000 high, a rectangle from y = 200 to 500
    // starts at 500. The negative sizes below run back from the far edges, into the rectangle.
    const float top = Engine::Screen().Size().y - rect.Top();
    Engine::ImmediateOverlay& overlay = Engine::Overlay();
    overlay.DrawBox({rect.x, top, lineThickness, rect.height}, color);
    overlay.DrawBox({rect.Right(), top, -lineThickness, rect.height}, color);
    overlay.DrawBox({rect.x, top + rect.height, rect.width, -lineThickness}, color);
    overlay.DrawBox({rect.x, top, rect.width, lineThickness}, color);
}

} // namespace Tessel
