#pragma once

#include "Tessel/Modules/CrossPromotion/ui/IconsPanelAnimations.h"
#include "Tessel/patterns/Singletons.h"

#include <QSizeF>

namespace Tessel
{

/// A scrolling strip of the promoted games, built once from the first list that is ready. Its host loads `ViewFile`.
class UiMoreGamesIconsPanel final : public QObject, public SingletonComponent<UiMoreGamesIconsPanel>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> icons READ GetIconModel NOTIFY Built)
    Q_PROPERTY(QObject* animations READ GetAnimations CONSTANT)
    Q_PROPERTY(bool iconsWithShadow MEMBER iconsWithShadow CONSTANT)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY Changed)
    Q_PROPERTY(float iconWidth READ GetIconWidth NOTIFY Changed)
    Q_PROPERTY(float minFontSize READ GetMinFontSize NOTIFY Changed)
    Q_PROPERTY(float maxFontSize READ GetMaxFontSize NOTIFY Changed)
    Q_PROPERTY(float nameHeight READ GetNameHeight NOTIFY Changed)
    Q_PROPERTY(float iconBottomOffset READ GetIconBottomOffset NOTIFY Changed)
    /// The view sets this: a finger rests on it.
    Q_PROPERTY(bool touched MEMBER _touched)

public:
    static constexpr const char* ViewFile = "Tessel/Modules/CrossPromotion/ui/UiMoreGamesIconsPanel.qml";

    /// What a tap does for a game that is not installed.
    MoreGamesIconsPanel::ClickOperationType defaultOperationType =
        MoreGamesIconsPanel::ClickOperationType::ExternalStore;
    bool iconsWithShadow = true;
    bool shouldScrollBackAndforth = true;
    /// The smallest and the largest size of a name, on a canvas of the reference height.
    Engine::Vec2 MinMaxFontSize{17, 21};

    Engine::Event<> OnInitialize;
    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

    bool IsInitialized() const { return _isInitialized; }
    bool IsOpen() const { return _isOpen; }
    void Open(bool isIgnoreTimeScale);
    void Close(bool isIgnoreTimeScale);
    void OpenPanel() { Open(true); }
    void ClosePanel() { Close(true); }

    /// The view tells the size of its scrolling area, in dp, whenever that changes.
    Q_INVOKABLE void updateView(QSizeF size);

    const AppIconButtons& Icons() const { return _icons; }
    QList<QObject*> GetIconModel() const { return ToModel(_icons); }
    QObject* GetAnimations() { return &_animations; }
    float GetIconWidth() const { return _iconWidth; }
    float GetMinFontSize() const { return MinMaxFontSize.x * _textScale; }
    float GetMaxFontSize() const { return MinMaxFontSize.y * _textScale; }
    float GetNameHeight() const { return GetMaxFontSize() * 1.5f; }
    float GetIconBottomOffset() const { return GetNameHeight() * 0.8f; }
    /// From 0 at the start of the row to 1 at its end.
    float GetSlidePosition() const { return _slidePosition; }

Q_SIGNALS:
    void Built();
    void Changed();
    void slid(float position);

protected:
    void Start() override { Engine::StartRoutine(*this, Build()); }

private:
    Engine::Routine Build();
    Engine::Routine Slide();
    void SlideTo(float position);

    AppIconButtons _icons;
    IconsPanelAnimations _animations;
    Engine::RoutineHandle _slide;
    float _iconWidth = 0;
    float _textScale = 1;
    float _slidePosition = 0;
    bool _isInitialized = false;
    bool _isOpen = false;
    bool _touched = false;
};

} // namespace Tessel
