/*
 * Turns what a renderer shows into textures: a sprite, label or plate is painted into an image at
 * the size asked for, tinted, and kept under a key made of what was painted and its tint. Get
 * answers from the cache or has the current rasteriser paint on a miss, and EndDrawing closes each
 * drawing and lets long unused pictures go. The two share a drawing number and two pixel counts,
 * so EndDrawing has to follow the Get calls of its drawing. Apart from the cache, DrawnParts and
 * StripsUnder cut areas into rectangles that the software renderer fills cheaply.
 */
#include "engine/qt/PictureCache.h"

#include "engine/core/Logger.h"
#include "engine/io/Resources.h"
#include "engine/qt/Convert.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <numbers>

namespace Engine
{
namespace
{

std::string KeyOf(const Sprite& sprite)
{
    return sprite.texture ? fmt::format("{}", fmt::ptr(sprite.texture)) : sprite.picture;
}

// Holds whatever the label's Paint reads. A field that Paint comes to use must be added here too,
// or labels that differ only in it would share one picture.
std::string KeyOf(const Label& label)
{
    return fmt::format("{}|{} {} {} {} {} {} {} {}", label.text, label.box.x, label.box.y, label.fontSize,
                       label.fontWeight, ToQt(label.color).rgba(), ToQt(label.background).rgba(), label.cornerRadius,
                       label.hugsText);
}

// The leading bar also begins the key of a label with empty text, but that one goes on with eight
// values and this one with seven, so the two never meet.
std::string KeyOf(const Plate& plate)
{
    return fmt::format("|{} {} {} {} {} {} {}", plate.size.x, plate.size.y, plate.cornerRadius, ToQt(plate.fill).rgba(),
                       ToQt(plate.line).rgba(), plate.lineWidth, plate.glow);
}

void Paint(QPainter& painter, const QRectF& area, const Plate& plate)
{
    const Rect bounds = plate.Bounds();
    painter.translate(area.center());
    // From here on the painter works in the plate's own units around its centre, so sizes, radius
    // and pen widths below need no conversion to pixels.
    painter.scale(area.width() / bounds.width, area.height() / bounds.height);
    const auto draw = [&](float outwards, const QPen& pen, const QBrush& brush) {
        const QSizeF size(std::abs(plate.size.x) + 2 * outwards, std::abs(plate.size.y) + 2 * outwards);
        // The radius grows and shrinks with the outline, so that its corners stay concentric with
        // the plate's; it stops at zero for a line wider than the corner.
        const float radius = std::max(plate.cornerRadius + outwards, 0.0f);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawRoundedRect(QRectF(QPointF(size.width(), size.height()) / -2, size), radius, radius);
    };

    constexpr int GlowLayers = 8;
    for (int layer = 1; plate.glow > 0 && layer <= GlowLayers; ++layer)
    {
        // Each band starts at the plate's edge, as its pen is centred half its width outwards. The
        // widths grow with the square, a quarter of the glow at layer 4 and all of it at layer 8,
        // so the bands pile up near the edge and the glow fades outwards.
        const float reach = plate.glow * static_cast<float>(layer * layer) / (GlowLayers * GlowLayers);
        draw(reach / 2, QPen(ToQt(plate.line.WithAlpha(plate.line.a * 0.09f)), reach), Qt::NoBrush);
    }
    draw(0, Qt::NoPen, ToQt(plate.fill));
    if (plate.lineWidth > 0)
        draw(-plate.lineWidth / 2, QPen(ToQt(plate.line), plate.lineWidth), Qt::NoBrush);
}

void Paint(QPainter& painter, const QRectF& area, const Sprite& sprite)
{
    // A texture takes precedence over a named picture. Where neither gives data, the area stays
    // transparent and only the log tells of it.
    const std::optional<Bytes> encoded = sprite.texture ? sprite.texture->EncodePng() : Resources::Load(sprite.picture);
    if (!encoded)
        Log().Write(LogLevel::Error, "There is no picture " + sprite.picture);
    else if (sprite.picture.ends_with(".svg"))
        QSvgRenderer(QByteArray::fromStdString(*encoded)).render(&painter, area);
    else
        painter.drawImage(area, QImage::fromData(QByteArrayView(*encoded)));
}

void Paint(QPainter& painter, const QRectF& area, const Label& label)
{
    constexpr double LargestShareOfWidth = 0.92;
    // The height alone sets the scale: a box 40 high drawn on 80 pixels gives 2, so a font size of
    // 20 becomes 40 pixels. The width only limits the text, below.
    const double pixelsPerUnit = area.height() / label.box.y;
    const QString text = ToQt(label.text);
    const double wantedSize = std::max(label.fontSize * pixelsPerUnit, 1.0);
    QFont font;
    font.setWeight(static_cast<QFont::Weight>(label.fontWeight));
    font.setPixelSize(qRound(wantedSize));
    const double advance = std::max(QFontMetricsF(font).horizontalAdvance(text), 1.0);
    // Above 1 the text has room to spare, below 1 it must shrink. On 200 pixels a text may take
    // 184, so one that measures 230 gives 0.8, and 40 pixels of font size become 32.
    const double fit = area.width() * LargestShareOfWidth / advance;
    if (fit < 1)
        font.setPixelSize(std::max(static_cast<int>(wantedSize * fit), 1));

    QRectF plate = area;
    // Dividing by the fit leaves the text the same share of the plate: a text of 92 pixels gets a
    // plate of 100. The height is the lower limit, so a single figure does not get a sliver.
    if (label.hugsText && fit > 1)
        plate.setWidth(std::max(area.width() / fit, area.height()));
    plate.moveCenter(area.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQt(label.background));
    painter.drawRoundedRect(plate, label.cornerRadius * pixelsPerUnit, label.cornerRadius * pixelsPerUnit);

    painter.setFont(font);
    painter.setPen(ToQt(label.color));
    painter.drawText(area, Qt::AlignCenter, text);
}

// The pixels are premultiplied, so the colours take the tint's alpha as well as its own channel:
// opaque white under a red of 0.5 and an alpha of 0.5 becomes red 64 with alpha 128. The image
// must have 32 bits a pixel.
void Multiply(QImage& image, Color tint)
{
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRound(qRed(pixel) * tint.r * tint.a), qRound(qGreen(pixel) * tint.g * tint.a),
                      qRound(qBlue(pixel) * tint.b * tint.a), qRound(qAlpha(pixel) * tint.a));
}

bool IsOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

struct RasteriserSlot
{
    Rasteriser rasterise = Rasterise;
};

} // namespace

QImage Rasterise(const Renderer::Content& content, Color tint, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are changed in place below.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        std::visit([&](const auto& drawn) { Paint(painter, image.rect(), drawn); }, content);
    }
    if (tint != Color())
        Multiply(image, tint);
    // An opaque picture is copied instead of blended, which matters for the felt.
    if (IsOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

namespace
{

// Qt's software renderer hands a fill of 96 runs of pixels or more to other threads, which costs many times the work
// of the few pixels that change under a breathing outline. So what is drawn again when an outline changes is drawn in
// strips that fill fewer.
constexpr int RunsFilledAtOnce = 95;

void AddStrips(std::vector<QRect>& parts, const QRect& area, int rows)
{
    // The last strip takes what remains: 200 rows in strips of 95 give 95, 95 and 10. An area
    // without rows gives none.
    for (int top = area.top(); top <= area.bottom(); top += rows)
        parts.emplace_back(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
}

} // namespace

void SetRasteriser(Rasteriser rasterise)
{
    // Get asks the rasteriser only on a miss, so pictures already cached stay as the former one
    // made them.
    PerRun<RasteriserSlot>().rasterise = std::move(rasterise);
}

std::vector<QRect> DrawnParts(const Renderer::Content& content, QSize size)
{
    // Only a plate without a fill has an empty middle to leave out.
    const auto* plate = std::get_if<Plate>(&content);
    if (!plate || plate->fill.a > 0)
        return {QRect({}, size)};

    // The line's inner edge is rounded by what the corner radius leaves of it, and that arc comes closest to the
    // corner on its diagonal. So a frame that reaches that far in, or as far as the line, holds the glow and the line.
    const float lineWidth = std::max(plate->lineWidth, 0.0f);
    const float innerRadius = std::max(plate->cornerRadius - lineWidth, 0.0f);
    // With a radius of 12, a line of 2 and a glow of 10, the inner radius is 10 and the corner
    // needs 12 - 7.07 = 4.93, more than the line, so the frame is 14.93 thick.
    const float thickness =
        plate->glow + std::max(lineWidth, plate->cornerRadius - innerRadius / std::numbers::sqrt2_v<float>);
    const Rect bounds = plate->Bounds();
    // One pixel more for the antialiasing of the line's inner edge.
    const int across = static_cast<int>(std::ceil(thickness * static_cast<float>(size.width()) / bounds.width)) + 1;
    const int down = static_cast<int>(std::ceil(thickness * static_cast<float>(size.height()) / bounds.height)) + 1;
    // Where opposite edges would meet there is no middle to save. Past this check the side strips
    // have at least one row.
    if (2 * across >= size.width() || 2 * down >= size.height())
        return {QRect({}, size)};
    // Top and bottom take the full width and the sides only the rows between, so no pixel lies in
    // two parts.
    std::vector<QRect> parts = {QRect(0, 0, size.width(), down), QRect(0, size.height() - down, size.width(), down)};
    AddStrips(parts, QRect(0, down, across, size.height() - 2 * down), RunsFilledAtOnce);
    AddStrips(parts, QRect(size.width() - across, down, across, size.height() - 2 * down), RunsFilledAtOnce);
    return parts;
}

// The strips are relative to the top left of the area, while the outlines share the area's own
// coordinates. Together they cover each row once.
std::vector<QRect> StripsUnder(const QRect& area, std::span<const QRect> outlines)
{
    // Most pictures lie under no outline, and are told so without a walk over their rows.
    if (std::ranges::none_of(outlines, [&](const QRect& part) { return part.intersects(area); }))
        return {QRect({}, area.size())};

    std::vector<QRect> strips;
    int top = 0;
    int runs = 0;
    for (int row = 0; row < area.height(); ++row)
    {
        const int y = area.top() + row;
        const auto crossing = static_cast<int>(std::ranges::count_if(outlines, [&](const QRect& part) {
            return part.top() <= y && y <= part.bottom() && part.left() <= area.right() && area.left() <= part.right();
        }));
        // Two outline parts across each row make 94 runs in 47 rows, and the next row would make
        // 96, so a new strip starts there. A single row with more crossings than the limit still
        // gets a strip, never an empty one.
        if (runs + crossing > RunsFilledAtOnce && row > top)
        {
            strips.emplace_back(0, top, area.width(), row - top);
            top = row;
            runs = 0;
        }
        runs += crossing;
    }
    strips.emplace_back(0, top, area.width(), area.height() - top);
    return strips;
}

std::int64_t PictureCache::PixelsOf(const Picture& picture)
{
    const QSize size = picture.texture->textureSize();
    return std::int64_t{size.width()} * size.height();
}

// The texture stays the cache's own. It outlives the EndDrawing of this drawing, but a later one
// may delete it, so ask again for each drawing. The window's scene graph must be initialised, or
// no texture can be made.
QSGTexture* PictureCache::Get(const Renderer& renderer, QSize size, bool anySize)
{
    const Renderer::Content& content = renderer.GetContent();
    const std::string key = std::visit([](const auto& drawn) { return KeyOf(drawn); }, content);
    std::vector<Picture>& sizes = _pictures[fmt::format("{}#{}", key, ToQt(renderer.GetTint()).rgba())];

    constexpr int OtherShape = std::numeric_limits<int>::max();
    const auto distance = [&](const Picture& picture) {
        const QSize other = picture.texture->textureSize();
        const QSize difference = other - size;
        // A picture of another shape stands in for none: one made narrower for a turning card would distort a flat one.
        const auto across = std::int64_t{other.width()} * size.height();
        const auto along = std::int64_t{size.width()} * other.height();
        // Shapes count as the same up to a tenth apart: for 100 by 100, a picture of 90 by 100
        // still passes and one of 89 by 100 does not.
        if (std::abs(across - along) * 10 > std::max(across, along))
            return OtherShape;
        return std::abs(difference.width()) + std::abs(difference.height());
    };
    auto nearest = std::ranges::min_element(sizes, {}, distance);
    // As the largest int, OtherShape is the minimum only when no picture has the right shape.
    // Without anySize nothing but the exact size will do.
    if (const int off = nearest == sizes.end() ? OtherShape : distance(*nearest);
        off == OtherShape || (!anySize && off > 0))
    {
        const auto* sprite = std::get_if<Sprite>(&content);
        std::unique_ptr<QSGTexture> texture(
            _window.createTextureFromImage(PerRun<RasteriserSlot>().rasterise(content, renderer.GetTint(), size)));
        nearest = sizes.insert(sizes.end(), Picture{std::move(texture), sprite ? sprite->texture : nullptr});
        _pixels += PixelsOf(*nearest);
    }
    // A picture that several renderers show in one drawing counts once, which keeps the idle share
    // in EndDrawing right.
    if (nearest->lastDrawing != _drawing)
        _pixelsAskedFor += PixelsOf(*nearest);
    nearest->lastDrawing = _drawing;
    return nearest->texture.get();
}

// Pictures that are off the table are kept for their next use up to a screenful, however large the screen: once they
// fill more, those used longest ago go. A drawing of nothing, between two scenes, forgets nothing, since the next scene
// will want much of what the last one showed.
void PictureCache::EndDrawing()
{
    const QSize window = _window.size() * _window.effectiveDevicePixelRatio();
    const std::int64_t screen = std::int64_t{window.width()} * window.height();
    if (_pixelsAskedFor > 0 && _pixels - _pixelsAskedFor > screen)
    {
        std::vector<std::pair<std::uint64_t, std::int64_t>> idle;
        for (const auto& [key, sizes] : _pictures)
            for (const Picture& picture : sizes)
                if (picture.lastDrawing != _drawing)
                    idle.emplace_back(picture.lastDrawing, PixelsOf(picture));
        // Newest first, so the walk below keeps recent pictures and stops at the first that
        // overflows the screen.
        std::ranges::sort(idle, std::greater{});
        std::int64_t kept = 0;
        const auto firstGone = std::ranges::find_if(idle, [&](const auto& picture) {
            kept += picture.second;
            return kept > screen;
        });
        // The cut falls between drawings, not pictures. With room for 1000 and idle pictures of
        // 600 from drawing 9, 500 from 8 and 100 from 5, the second overflows, so all from drawing
        // 8 or before go and 600 stay. What this drawing used has a higher number and is never
        // cut.
        const std::uint64_t lastGone = firstGone == idle.end() ? 0 : firstGone->first;
        for (auto& [key, sizes] : _pictures)
            std::erase_if(sizes, [&](const Picture& picture) {
                const bool goes = picture.lastDrawing <= lastGone;
                // The predicate runs once for each picture, while its texture is still there to
                // measure, so the count stays true.
                _pixels -= goes ? PixelsOf(picture) : 0;
                return goes;
            });
        std::erase_if(_pictures, [](const auto& entry) { return entry.second.empty(); });
    }
    _pixelsAskedFor = 0;
    ++_drawing;
}

} // namespace Engine
