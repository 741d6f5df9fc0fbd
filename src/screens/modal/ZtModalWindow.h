#pragma once

#include "screens/modal/AbstractShowable.h"

#include <QRectF>
#include <QUrl>

namespace Canasta
{

/// A window with a panel and a row of buttons.
class ZtModalWindowBase : public AbstractShowable
{
    Q_OBJECT
    Q_PROPERTY(QRectF area READ GetPanelArea NOTIFY changed)
    Q_PROPERTY(QList<QObject*> buttons READ GetButtons NOTIFY buttonsChanged)

public:
    /// In dp.
    QRectF GetPanelArea() const { return panel; }
    QList<QObject*> GetButtons() const { return buttons; }

Q_SIGNALS:
    void buttonsChanged();

protected:
    using AbstractShowable::AbstractShowable;

    virtual void CreateChildren() = 0;
    void Setup() override { CreateChildren(); }

    QRectF panel;
    QList<QObject*> buttons;
};

enum class ZtModalWindowPopupType
{
    Top,
    Center,
    Bottom
};

/// A small window at the top, the middle or the bottom of the screen, with an optional picture.
class ZtModalWindowPopup : public ZtModalWindowBase
{
    Q_OBJECT
    Q_PROPERTY(QUrl image MEMBER img NOTIFY changed)

public:
    ZtModalWindowPopupType popupType = ZtModalWindowPopupType::Center;

    static QRectF PlacePanel(ZtModalWindowPopupType type, QSizeF parent);

protected:
    using ZtModalWindowBase::ZtModalWindowBase;

    void CreateChildren() override { panel = PlacePanel(popupType, {WidthInPoints(), HeightInPoints()}); }

    QUrl img;
};

inline QRectF ZtModalWindowPopup::PlacePanel(ZtModalWindowPopupType type, QSizeF parent)
{
    const QSizeF size(parent.width() * 0.8, parent.height() * 0.35);
    const double margin = parent.height() * 0.1;
    const double spare = parent.height() - size.height();
    const auto at = [&](double top) { return QRectF(QPointF((parent.width() - size.width()) / 2, top), size); };
    switch (type)
    {
    case ZtModalWindowPopupType::Top: return at(margin);
    case ZtModalWindowPopupType::Center: return at(spare / 2);
    case ZtModalWindowPopupType::Bottom: return at(spare - margin);
    }
    throw std::out_of_range("popupType");
}

} // namespace Canasta
