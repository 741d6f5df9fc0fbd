#pragma once

#include "engine/core/Object.h"

#include <QFont>
#include <QObject>
#include <QStringList>

namespace Tessel
{

/// A load hook. Gives the window, if there is one, what the QML module Tessel.ui needs: the texts and the icons.
void InstallQmlServices();

/// What Texts.qml calls. A lookup is handed the revision only so that its binding depends on it.
class TextService final : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(int revision MEMBER _revision NOTIFY LanguageChanged)

public:
    explicit TextService(QObject* parent);

    Q_INVOKABLE QString get(const QString& key, int revision) const;
    Q_INVOKABLE QString format(const QString& key, const QString& fallback, const QStringList& parameters,
                               int revision) const;
    Q_INVOKABLE QString styled(const QString& richText) const;
    Q_INVOKABLE QString forCapitals(const QString& text, int revision) const;
    Q_INVOKABLE qreal balancedWidth(const QString& text, bool styled, const QFont& font, qreal width) const;
    Q_INVOKABLE QString withoutLoneLastWord(const QString& text, bool styled, const QFont& font, qreal width) const;

Q_SIGNALS:
    void LanguageChanged();

private:
    int _revision = 0;
};

} // namespace Tessel
