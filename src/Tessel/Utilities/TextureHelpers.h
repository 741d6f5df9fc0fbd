#pragma once

#include "engine/stage/Camera.h"
#include "engine/stage/Texture.h"

#include <memory>

namespace Tessel
{

using TextureRef = std::shared_ptr<const Engine::Texture>;

namespace TextureExtensions
{

/// The whole texture, a hundred pixels to a world unit, with its pivot in the centre.
Engine::Sprite ToSprite(TextureRef texture);

} // namespace TextureExtensions

namespace Texture2DHelper
{

/// The same texture when it already has the format.
TextureRef ChangeFormat(const TextureRef& texture, Engine::TextureFormat format);
Engine::Texture ScaleTexture(const Engine::Texture& source, int targetWidth, int targetHeight);
void ReplaceTexturePart(Engine::Texture& baseTexture, const Engine::Texture& replaceTexture, int offsetX, int offsetY);

} // namespace Texture2DHelper

namespace SpriteHelper
{

Engine::Sprite ChangeTextureFormat(Engine::Sprite sprite, Engine::TextureFormat format);

} // namespace SpriteHelper

namespace CameraHelper
{

inline Engine::Camera& Main()
{
    return Engine::MainCamera();
}

} // namespace CameraHelper

namespace RectExtensions
{

/// Draws, for this frame, the outline just inside a rectangle of the screen.
void OutlineRect(Engine::Rect rect, Engine::Color color, float lineThickness);

} // namespace RectExtensions
} // namespace Tessel
