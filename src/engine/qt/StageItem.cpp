#include "engine/qt/StageItem.h"

#include "engine/qt/PictureCache.h"
#include "engine/scene/World.h"
#include "engine/stage/Camera.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <limits>
#include <optional>
#include <unordered_map>

namespace Engine
{
namespace
{

// The renderer's filter blends only the pixels next to where it reads, so a picture that it shrinks to less than half
// shows stripes of some of its lines instead of their blend. A picture that is foreshortened, as a turning card is, is
// therefore rasterised at the halving of its size that is next above its size on screen: a turn needs a few sizes only.
QSize Foreshortened(QSize pixels, Vec2 squeeze)
{
    const auto halve = [](int length, float kept) {
        const float shown = static_cast<float>(length) * std::abs(kept);
        while (length > 1 && static_cast<float>((length + 1) / 2) >= shown)
            length = (length + 1) / 2;
        return length;
    };
    return {halve(pixels.width(), squeeze.x), halve(pixels.height(), squeeze.y)};
}

/// One picture on the screen, drawn in the parts that hold paint. It touches the scene graph only for what has changed.
class PictureNode final : public QSGOpacityNode
{
public:
    explicit PictureNode(QQuickWindow& window) : _window(window)
    {
        _transform.setFlag(OwnedByParent, false);
        appendChildNode(&_transform);
    }

    void Show(QSGTexture* texture, const std::vector<QRect>& parts, const QRectF& area, const QMatrix4x4& matrix,
              float opacity)
    {
        for (; _parts.size() > parts.size(); _parts.pop_back())
            delete _parts.back();
        const QSizeF scale(area.width() / texture->textureSize().width(),
                           area.height() / texture->textureSize().height());
        for (std::size_t i = 0; i < parts.size(); ++i)
        {
            const bool isNew = i == _parts.size();
            if (isNew)
            {
                _parts.push_back(_window.createImageNode());
                _parts.back()->setFiltering(QSGTexture::Linear);
            }
            QSGImageNode& image = *_parts[i];
            const QRectF source = parts[i];
            const QRectF target(area.x() + source.x() * scale.width(), area.y() + source.y() * scale.height(),
                                source.width() * scale.width(), source.height() * scale.height());
            if (image.texture() != texture)
                image.setTexture(texture);
            if (image.sourceRect() != source)
                image.setSourceRect(source);
            if (image.rect() != target)
                image.setRect(target);
            // The renderer reads a node's picture as soon as the node joins the scene graph.
            if (isNew)
                _transform.appendChildNode(&image);
        }
        if (_transform.matrix() != matrix)
            _transform.setMatrix(matrix);
        setOpacity(opacity);
    }

private:
    QQuickWindow& _window;
    QSGTransformNode _transform;
    /// Owned by the transform.
    std::vector<QSGImageNode*> _parts;
};

/// The whole table, drawn in pixels of the monitor.
class StageNode final : public QSGTransformNode
{
public:
    explicit StageNode(QQuickWindow& window) : _window(window), _cache(window) {}
    ~StageNode() override { _nodes.clear(); }

    /// Tells whether a picture of another size had to stand in for one that is still growing or shrinking.
    bool Draw(QSizeF itemSize)
    {
        const double ratio = _window.effectiveDevicePixelRatio();
        if (const QMatrix4x4 toItem(QTransform::fromScale(1 / ratio, 1 / ratio)); matrix() != toItem)
            setMatrix(toItem);
        const QPointF centre = QPointF(itemSize.width(), itemSize.height()) * ratio / 2;
        const World& world = Scenes();
        const bool sameFrame = centre == _centre && !_drewStandIns;
        const bool sameLayout = _layoutRevision == world.LayoutRevision();
        const bool samePictures = _arrangementRevision == world.ArrangementRevision();
        // A world that has only faded since the last drawing keeps its pictures where they are.
        if (sameFrame && sameLayout)
        {
            for (std::size_t i = 0; i < _drawn.size(); ++i)
                _nodes[i]->setOpacity(_drawn[i]->GetOpacity());
            return false;
        }

        // One whose pictures have only moved places again only those that moved.
        if (sameFrame && samePictures)
        {
            for (std::size_t i = 0; i < _drawn.size(); ++i)
                if (_placed[i].pose != _drawn[i]->GetObject().GetWorldPose())
                    _placed[i] = Place(*_drawn[i], _sizes[_drawn[i]]);
            Show();
            _layoutRevision = world.LayoutRevision();
            return _drewStandIns;
        }

        // Until this layout has succeeded, the one before is no guide: a picture that fails to be placed would
        // otherwise leave the next drawing to fade renderers that may be gone.
        _layoutRevision = _arrangementRevision = NotLaidOut;
        _centre = centre;
        _pixelsPerUnit = static_cast<float>(_centre.y()) / MainCamera().GetHalfHeight();
        _drewStandIns = false;

        std::vector<Renderer*> renderers = world.FindAll<Renderer>();
        std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsVisible(); });
        std::ranges::stable_sort(renderers, {}, &Renderer::GetSortingOrder);

        const auto previousSizes = std::exchange(_sizes, {});
        std::vector<Placed> placed;
        placed.reserve(renderers.size());
        for (const Renderer* renderer : renderers)
        {
            const auto previous = previousSizes.find(renderer);
            placed.push_back(Place(*renderer, previous == previousSizes.end() ? QSize() : previous->second));
        }
        _drawn = std::move(renderers);
        _placed = std::move(placed);
        Show();
        _cache.EndDrawing();
        _layoutRevision = world.LayoutRevision();
        _arrangementRevision = world.ArrangementRevision();
        return _drewStandIns;
    }

private:
    struct Placed
    {
        QSGTexture* texture;
        std::vector<QRect> parts;
        QRectF area;
        QMatrix4x4 matrix;
        /// Where a picture that lies upright on whole pixels at its own size has its corner.
        std::optional<QPoint> onPixels;
        /// The pose of its object that it was placed for.
        Pose pose;
        /// The parts in which it was last shown, and is shown again while the outlines stay where they are.
        std::vector<QRect> shown;
    };

    /// Gives every node its picture as placed.
    void Show()
    {
        // Whatever lies under an outline is drawn again whenever the outline changes.
        std::vector<QRect> outlines;
        for (const Placed& picture : _placed)
            if (picture.onPixels && picture.parts.size() > 1)
                for (const QRect& part : picture.parts)
                    outlines.push_back(part.translated(*picture.onPixels));
        const bool sameOutlines = outlines == _outlines;
        _outlines = std::move(outlines);

        _nodes.resize(_drawn.size());
        for (std::size_t i = 0; i < _drawn.size(); ++i)
        {
            const bool isNew = !_nodes[i];
            if (isNew)
                _nodes[i] = std::make_unique<PictureNode>(_window);
            Placed& picture = _placed[i];
            // A node that shows a picture placed before, in the same parts, needs only its opacity.
            if (!isNew && sameOutlines && !picture.shown.empty())
            {
                _nodes[i]->setOpacity(_drawn[i]->GetOpacity());
                continue;
            }
            picture.shown = picture.onPixels && picture.parts.size() == 1
                                ? StripsUnder(picture.parts.front().translated(*picture.onPixels), _outlines)
                                : picture.parts;
            _nodes[i]->Show(picture.texture, picture.shown, picture.area, picture.matrix, _drawn[i]->GetOpacity());
            if (isNew)
                appendChildNode(_nodes[i].get());
        }
    }

    Placed Place(const Renderer& renderer, QSize previousSize)
    {
        constexpr int LargestSide = 4096;
        const Pose pose = renderer.GetObject().GetWorldPose();
        const Rect bounds = renderer.GetBounds();
        const Vec2 scale = Vec2{std::abs(pose.scale.x), std::abs(pose.scale.y)} * _pixelsPerUnit;
        const QSizeF size(bounds.width * scale.x, bounds.height * scale.y);
        const QSize pixels = size.toSize().expandedTo({1, 1}).boundedTo({LargestSide, LargestSide});

        const Vec2 squeeze =
            Pose{{}, pose.rotation, {std::copysign(1.0f, pose.scale.x), std::copysign(1.0f, pose.scale.y)}}
                .ProjectedScale();
        // Text would be fitted anew to a narrower picture, so only art is foreshortened before it is drawn.
        const QSize drawn =
            std::holds_alternative<Sprite>(renderer.GetContent()) ? Foreshortened(pixels, squeeze) : pixels;

        _sizes[&renderer] = pixels;
        // A foreshortened picture has no stand-in, since the one at hand would have to shrink more than the filter can.
        QSGTexture* texture =
            _cache.Get(renderer, drawn, drawn == pixels && previousSize.isValid() && previousSize != pixels);
        _drewStandIns |= texture->textureSize() != drawn;

        const QPointF origin = _centre + QPointF(pose.position.x, -pose.position.y) * _pixelsPerUnit;
        const QPointF corner(bounds.x * scale.x, -bounds.Top() * scale.y);
        const QSize own = texture->textureSize();
        QTransform transform;
        std::optional<QPoint> onPixels;
        if (pose.rotation.z == 0 && squeeze == Vec2{1, 1})
        {
            // An upright picture lies on whole pixels, so it stays sharp.
            const QPoint snapped = (origin + corner).toPoint();
            transform.translate(snapped.x(), snapped.y());
            if (own == size.toSize())
                onPixels = snapped;
        }
        else
        {
            transform.translate(origin.x(), origin.y()).rotate(-pose.rotation.z).scale(squeeze.x, squeeze.y);
            transform.translate(corner.x(), corner.y());
        }
        // Only parts that lie on whole pixels meet without a seam.
        return {texture,
                onPixels ? DrawnParts(renderer.GetContent(), own) : std::vector{QRect({}, own)},
                QRectF({}, size.toSize()),
                QMatrix4x4(transform),
                onPixels,
                pose,
                {}};
    }

    QQuickWindow& _window;
    PictureCache _cache;
    std::vector<std::unique_ptr<PictureNode>> _nodes;
    std::unordered_map<const Renderer*, QSize> _sizes;
    /// What each node shows, and where. A renderer that goes changes the world's arrangement, so these are alive for
    /// as long as the arrangement revision is the one that they were laid out for, and are read only then.
    std::vector<Renderer*> _drawn;
    std::vector<Placed> _placed;
    /// The parts of the outlines, in pixels.
    std::vector<QRect> _outlines;
    static constexpr std::uint64_t NotLaidOut = std::numeric_limits<std::uint64_t>::max();
    /// Those of the world when the last layout succeeded.
    std::uint64_t _layoutRevision = NotLaidOut;
    std::uint64_t _arrangementRevision = NotLaidOut;
    QPointF _centre;
    float _pixelsPerUnit = 1;
    bool _drewStandIns = false;
};

} // namespace

StageItem::StageItem()
{
    setObjectName("stage");
    setFlag(ItemHasContents);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void StageItem::UpdateIfChanged()
{
    if (std::exchange(_drawnRevision, Scenes().Revision()) != Scenes().Revision() ||
        std::exchange(_drewStandIns, false))
        update();
}

QSGNode* StageItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    // The scene graph owns the node that it is given.
    auto* node = previous ? static_cast<StageNode*>(previous) : std::make_unique<StageNode>(*window()).release();
    Guarded([&] { _drewStandIns = node->Draw(size()); });
    return node;
}

void StageItem::mouseUngrabEvent()
{
    if (_pressed)
        Forward(PointerAction::Cancel, {});
}

void StageItem::Forward(PointerAction action, QPointF position)
{
    _pressed = action == PointerAction::Press || action == PointerAction::Move;
    const Vec2 fraction{static_cast<float>(position.x() / width()), static_cast<float>(1 - position.y() / height())};
    Input().PushPointer(action, fraction * Screen().Size());
}

} // namespace Engine
