/*
 * Declares the QML side of the QA menu: a model per control and the view that owns these models.
 * QML reads state through properties, which the signals tell it to read again, and calls back
 * through the invokable methods. The view owns its models but shares the controls behind them, and
 * it needs the menu system to outlive it.
 */
#pragma once

#include "engine/qt/QmlView.h"
#include "qa/DebugMenuSystem.h"

#include <QVariant>

namespace Tessel
{

/// One control of the shown page, for QML.
class ControlModel final : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap look READ Look NOTIFY Changed)

public:
    explicit ControlModel(std::shared_ptr<Control> control);

    Q_INVOKABLE void click();
    Q_INVOKABLE void hold(bool held);
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void Changed();

private:
    QVariantMap Look() const;

    // Yields null when the control is of another kind, which is how callers choose their branch.
    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(_control.get());
    }

    /// Shared, so that a button which clears its page outlives its own press.
    std::shared_ptr<Control> _control;
};

/// Draws the QA menu and whichever page it shows.
class DebugMenuView final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY MenuChanged)
    Q_PROPERTY(QVariantList tabs READ Tabs NOTIFY MenuChanged)
    Q_PROPERTY(bool areTabsShown READ AreTabsShown NOTIFY MenuChanged)
    Q_PROPERTY(bool isMrecPlaceholderShown READ IsMrecPlaceholderShown NOTIFY MenuChanged)
    Q_PROPERTY(QVariantList rows MEMBER _rows NOTIFY RowsChanged)

public:
    explicit DebugMenuView(DebugMenuSystem& menu);

    Q_INVOKABLE void switchTabs();
    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void MenuChanged();
    void RowsChanged();

protected:
    void Update() override;

private:
    QString Title() const { return QString::fromStdString(_menu.Title()); }
    QVariantList Tabs() const;
    bool AreTabsShown() const { return _menu.AreTabsShown(); }
    bool IsMrecPlaceholderShown() const { return _menu.IsMrecPlaceholderShown(); }
    void ShowRows(const std::vector<DebugMenuPage::Row>& rows);

    DebugMenuSystem& _menu;
    bool _hasMenuChanged = false;
    // The rows that _models was built from, kept for comparison in ShowRows.
    std::vector<DebugMenuPage::Row> _shownRows;
    std::vector<std::unique_ptr<ControlModel>> _models;
    // Holds raw pointers into _models, so the two must be replaced together.
    QVariantList _rows;
    // Declared last and so destroyed first, while the models and rows that its QML reads still
    // exist.
    Engine::QmlView _view{"qa/ui/DebugMenu.qml", *this, Engine::UiLayer::Qa};
};

} // namespace Tessel
