#pragma once

#include "engine/stage/Renderer.h"

#include <QImage>
#include <QSGTexture>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QQuickWindow;

namespace Engine
{

/// What a renderer shows, as pixels of the given size.
QImage Rasterise(const Renderer::Content& content, Color tint, QSize size);
using Rasteriser = std::function<QImage(const Renderer::Content& content, Color tint, QSize size)>;
/// Draws the table's pictures for the rest of the run in place of Rasterise, as a test does that needs one to fail.
void SetRasteriser(Rasteriser rasterise);
/// The rectangles in which such a picture is drawn when it lies upright at its own size, each on its own; they do not
/// overlap. A plate without a fill is an outline, drawn as its frame, so that when it changes what it encloses is not
/// drawn again, and its long sides in strips.
std::vector<QRect> DrawnParts(const Renderer::Content& content, QSize size);
/// The strips, within `area`, in which a picture that lies there is drawn, so that what is drawn again of it when the
/// parts of outlines over it change is drawn in short fills. All of it, for a picture that no outline crosses.
std::vector<QRect> StripsUnder(const QRect& area, std::span<const QRect> outlines);

/// The table's pictures, rasterised on first use at their size on screen.
class PictureCache
{
public:
    explicit PictureCache(QQuickWindow& window) : _window(window) {}

    /// With `anySize`, a picture that is already there in another size of the same shape will do, as it does while a
    /// card grows.
    QSGTexture* Get(const Renderer& renderer, QSize size, bool anySize);
    /// Ends a drawing of the table. Of the pictures that were not asked for in it, forgets those used longest ago
    /// beyond what fills the screen.
    void EndDrawing();

private:
    struct Picture
    {
        std::unique_ptr<QSGTexture> texture;
        /// Keeps a texture's address, which is its key, from being used again.
        std::shared_ptr<const Texture> source;
        std::uint64_t lastDrawing = 0;
    };

    static std::int64_t PixelsOf(const Picture& picture);

    QQuickWindow& _window;
    std::map<std::string, std::vector<Picture>> _pictures;
    /// A picture that was asked for in this drawing has this number; the first is 1, so that a new one has not.
    std::uint64_t _drawing = 1;
    /// Of all the pictures held, and of those asked for in this drawing.
    std::int64_t _pixels = 0;
    std::int64_t _pixelsAskedFor = 0;
};

} // namespace Engine
