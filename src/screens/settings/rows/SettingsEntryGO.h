// A row shows one entry in the settings window, takes the player's input and saves it through the entry.
#pragma once

#include "screens/settings/SettingsSubPanel.h"
#include "screens/settings/entries/SettingsEntries.h"

#include <QColor>
#include <QObject>

namespace Canasta
{

// Base of all rows: it holds the properties that QML reads and passes a tap on to OnButtonClicked.
// Derived rows override RefreshValue to reread their value and OnButtonClicked to act on it. The
// constant properties have no change signal, so Initialize must run before QML reads them.
class SettingsEntryGO : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(QString view MEMBER _view CONSTANT)
    Q_PROPERTY(QString icon MEMBER _icon CONSTANT)
    Q_PROPERTY(QColor color MEMBER _color CONSTANT)
    Q_PROPERTY(int horizontalAlignment MEMBER _horizontalAlignment CONSTANT)
    Q_PROPERTY(int verticalAlignment MEMBER _verticalAlignment CONSTANT)
    Q_PROPERTY(float heightMultiplier MEMBER _heightMultiplier CONSTANT)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER _enabled NOTIFY changed)
    Q_PROPERTY(bool visible MEMBER _visible NOTIFY changed)
    Q_PROPERTY(bool hasArrow READ HasArrow CONSTANT)

public:
    /// Throws for an alignment that does not exist.
    void Initialize(SettingsEntryAbstract& entry);
    // Valid only after Initialize, as the pointer is null until then.
    SettingsEntryAbstract& Entry() const { return *_entry; }
    void UpdateUi();
    virtual void OnBeforeShow() { UpdateUi(); }
    virtual bool HasArrow() const { return false; }

    /// The window that holds the row.
    Engine::Handle<ISettingsWindow> window;

    Q_INVOKABLE void tap();

Q_SIGNALS:
    // Shared by title, enabled and visible, so one emission makes QML reread all three.
    void changed();

protected:
    /// Names the row's QML file, which lies in this folder.
    explicit SettingsEntryGO(QString view) : _view(std::move(view)) {}

    virtual void RefreshValue() {}
    virtual void OnButtonClicked() {}
    void HideWindow() const;

private:
    void UpdateTitle();

    // Not owned; the entry is shared between windows and must outlive the row.
    SettingsEntryAbstract* _entry = nullptr;
    QString _view, _icon, _title;
    QColor _color;
    int _horizontalAlignment = Qt::AlignLeft;
    int _verticalAlignment = Qt::AlignVCenter;
    float _heightMultiplier = 1;
    bool _enabled = true;
    bool _visible = true;
};

// Adds saving to a row whose entry holds a value. The derived row supplies GetCurrentValue, and
// the entry decides how that is stored.
template <class T>
class SettingsValueEntryGO : public SettingsEntryGO
{
public:
    using ValueEntryType = SettingsValueEntryAbstract<T>;
    using ChangeAction = std::function<void(SettingsEntryAbstract&, const T&)>;

    void Initialize(ValueEntryType& entry, ChangeAction onEntryValueChanged, IQuestionProvider& questionProvider)
    {
        // Both members are set before the base call, because that already runs the virtual
        // RefreshValue of the derived row.
        _onEntryValueChanged = std::move(onEntryValueChanged);
        _questionProvider = &questionProvider;
        SettingsEntryGO::Initialize(entry);
    }

    virtual T GetCurrentValue() const = 0;

    void Save()
    {
        ValueEntry().SaveValue(GetCurrentValue());
        // The listener gets the value loaded back, not the one handed in, so it sees what the
        // entry made of it: an integer entry with a maximum of 10 that is given 12 reports 10.
        Engine::InvokeIfSet(_onEntryValueChanged, Entry(), ValueEntry().LoadValue());
    }

protected:
    using SettingsEntryGO::SettingsEntryGO;

    /// Throws when the row has been given an entry of another kind.
    template <class Kind = ValueEntryType>
    Kind& ValueEntry() const
    {
        // A cast to a reference cannot yield null, so a mismatch throws std::bad_cast.
        return dynamic_cast<Kind&>(Entry());
    }

    // The callback may run before this returns: an entry that asks no question answers true at
    // once.
    void AskForUserConsent(ChoiceAction onUserChoiceMade) const
    {
        ValueEntry().AskForUserConfirmation(*_questionProvider, std::move(onUserChoiceMade));
    }

private:
    ChangeAction _onEntryValueChanged;
    IQuestionProvider* _questionProvider = nullptr;
};

class SettingsHeaderEntryGO final : public SettingsEntryGO
{
public:
    SettingsHeaderEntryGO() : SettingsEntryGO("HeaderRow.qml") {}
};

class SettingsActionEntryGO : public SettingsValueEntryGO<SettingsActionEntry*>
{
public:
    SettingsActionEntryGO() : SettingsValueEntryGO("EntryRow.qml") {}

    // The value is the entry itself, so Save ends in the InvokeSetting of that entry, which runs
    // its action.
    SettingsActionEntry* GetCurrentValue() const override { return &ValueEntry<SettingsActionEntry>(); }
    bool HasArrow() const override { return GetCurrentValue()->showArrow; }

protected:
    void OnButtonClicked() override;
};

class SettingsSubPanelEntryGO : public SettingsEntryGO
{
public:
    SettingsSubPanelEntryGO() : SettingsEntryGO("EntryRow.qml") {}

    // Hides the base version, so a row set up through this class has an entry of the kind that
    // PanelEntry casts to without a check.
    void Initialize(SettingsSubPanelEntry& entry, ISubPanelParent& subPanelParent);
    /// The same as a tap.
    void InvokeExternally() { OnButtonClicked(); }
    bool HasArrow() const override { return PanelEntry().showArrow; }

protected:
    void OnButtonClicked() override;

private:
    SettingsSubPanelEntry& PanelEntry() const { return static_cast<SettingsSubPanelEntry&>(Entry()); }

    ISubPanelParent* _subPanelParent = nullptr;
    // Empty until the first tap; AddSubPanel fills it through the reference it is given.
    Engine::Handle<SettingsSubPanel> _subPanel;
};

} // namespace Canasta
