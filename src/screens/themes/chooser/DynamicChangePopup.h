#pragma once

#include "screens/themes/ThemePopup.h"
#include "screens/themes/chooser/SelectableThumbnail.h"

#include <QSizeF>

namespace Canasta
{

/// Lets the player pick one of any list of pictures. Each pick is reported at once, and OK only closes.
class DynamicChangePopup final : public ThemePopup
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> thumbnails READ GetThumbnails NOTIFY ThumbnailsChanged)
    Q_PROPERTY(QSizeF cellSize READ GetCellSize NOTIFY ThumbnailsChanged)
    Q_PROPERTY(int gridSpacing MEMBER GridSpacing CONSTANT)
    Q_PROPERTY(double scrollPosition READ GetScrollPosition NOTIFY ThumbnailsChanged)
    Q_PROPERTY(float okScale MEMBER _okScale NOTIFY LookChanged)

public:
    struct FrontThumbnailData
    {
        SpriteList KQJA;
    };

    DynamicChangePopup() : ThemePopup("screens/themes/chooser/DynamicChangePopup.qml") {}

    Engine::Event<ThumbnailData> onChoiceSelected;

    /// Both fill and show the popup, and throw for an empty list.
    void SetupThumbnails(const SpriteList& selectedThumbnails, int alreadySelectedIndex);
    /// A pick is reported without a sprite.
    void SetupFrontThumbnails(const std::vector<FrontThumbnailData>& selectedThumbnails, int alreadySelectedIndex);

    QList<QObject*> GetThumbnails() const;
    QSizeF GetCellSize() const { return _cellSize; }
    /// Where the list opens: 1 is its top, and 0 its bottom.
    double GetScrollPosition() const { return _scrollPosition; }

    Q_INVOKABLE void ok();

Q_SIGNALS:
    void ThumbnailsChanged();

private:
    using Thumbnails = std::vector<std::unique_ptr<SelectableThumbnail>>;
    static constexpr int GridSpacing = 8;

    void Present(Thumbnails thumbnails, QSizeF cellSize, int selectedIndex);
    void Choose(const ThumbnailData& choice);
    Engine::Tween ScaleOkButton(float from, float to);

    Thumbnails _activeOnContainerThumbnails;
    QSizeF _cellSize;
    double _scrollPosition = 1;
    float _okScale = 1;
    Engine::Tween _okPress;
};

} // namespace Canasta
