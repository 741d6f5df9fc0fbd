#pragma once

#include "game/GameTypes.h"

#include <QObject>

namespace Canasta
{

/// One side's game score under its title, as a number and as a bar that fills on the way to winning.
class ScoreGauge final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER _titleKey NOTIFY TitleChanged)
    Q_PROPERTY(int points MEMBER _points NOTIFY PointsChanged)
    Q_PROPERTY(float fill MEMBER _fill NOTIFY PointsChanged)

public:
    /// By the number of players in this game.
    void ShowTitleOf(TeamId team);
    /// The number is rounded, halves to the even one. The bar stops at empty and at full.
    void UpdateFillAnimation(float value);

    int GetPoints() const { return _points; }
    float GetFill() const { return _fill; }

Q_SIGNALS:
    void TitleChanged();
    void PointsChanged();

private:
    QString _titleKey;
    int _points = 0;
    float _fill = 0;
};

} // namespace Canasta
