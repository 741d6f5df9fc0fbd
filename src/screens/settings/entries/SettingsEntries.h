// An entry describes one row of the settings window and, when the row holds a value, how that is stored.
// Entries last for the run, and every window shares them.
#pragma once

#include "engine/core/Geometry.h"
#include "screens/modal/Questions.h"
#include "screens/panels/PanelManager.h"
#include "table/themes/ThemesDatabase.h"

#include <typeindex>

namespace Canasta
{

class SettingsEntryGO;
class SettingsSubPanel;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

using RowTemplate = std::function<std::unique_ptr<SettingsEntryGO>()>;

template <class Row>
RowTemplate RowTemplateOf()
{
    return [] { return std::make_unique<Row>(); };
}

struct SubPanelTemplate
{
    std::type_index kind;
    std::function<SettingsSubPanel&(Engine::SceneObject&)> addTo;

    template <class Page>
    static SubPanelTemplate Of()
    {
        return {typeid(Page), [](Engine::SceneObject& object) -> SettingsSubPanel& { return object.Add<Page>(); }};
    }
};

class SettingsEntryAbstract
{
public:
    explicit SettingsEntryAbstract(std::string entryName) : name(std::move(entryName)) {}
    virtual ~SettingsEntryAbstract() = default;

    /// Part of the key that the value is stored under, so it must never change.
    const std::string name;
    bool enabled = true;
    /// Empty means the name.
    std::string title;
    bool useLocalization = true;
    /// One of assets/icons/.
    std::string icon;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    Engine::Color color{0, 0, 0, 1};
    bool useCustomViewTemplate = false;
    RowTemplate customViewTemplate;
    float heightMultiplier = 1;
    bool playSound = true;

    virtual std::string Title() const;
    virtual bool ShouldShow() const { return true; }
    bool Visible() const { return ShouldShow(); }
};

class SettingsHeaderEntry : public SettingsEntryAbstract
{
public:
    using SettingsEntryAbstract::SettingsEntryAbstract;
};

template <class T>
class ISaveable
{
public:
    virtual ~ISaveable() = default;
    virtual void SaveValue(T value) = 0;
    virtual T LoadValue() = 0;
};

template <class T>
class SettingsValueEntryAbstract : public SettingsEntryAbstract, public ISaveable<T>
{
public:
    using SettingsEntryAbstract::SettingsEntryAbstract;

    /// Is told of every saved value.
    std::function<void(T)> OnSettingInvoked;
    T defaultValue{};
    bool shouldAskForUserConfirmation = false;
    QuestionFields questionFields;

    std::string PrefKey() const { return "PP_Settings_" + name; }
    QuestionFields GetQuestionFields() const { return questionFields.Localized(); }

    void SaveValue(T value) override
    {
        SaveValueAbstract(value);
        InvokeSetting(value);
    }

    virtual void InvokeSetting(T value) { Engine::InvokeIfSet(OnSettingInvoked, value); }

    /// An entry that asks no question agrees at once.
    void AskForUserConfirmation(IQuestionProvider& questionProvider, ChoiceAction onUserChoiceMade) const
    {
        if (shouldAskForUserConfirmation)
            questionProvider.Question(questionFields, std::move(onUserChoiceMade));
        else
            Engine::InvokeIfSet(onUserChoiceMade, true);
    }

protected:
    virtual void SaveValueAbstract(T value) = 0;
};

class SettingsBooleanEntry : public SettingsValueEntryAbstract<bool>
{
public:
    using SettingsValueEntryAbstract::SettingsValueEntryAbstract;
    bool LoadValue() override;

protected:
    void SaveValueAbstract(bool value) override;
};

class SettingsIntegerEntry : public SettingsValueEntryAbstract<int>
{
public:
    using SettingsValueEntryAbstract::SettingsValueEntryAbstract;

    int minValue = 0;
    int maxValue = 0;
    int step = 0;

    /// Never outside the range, whatever is stored.
    int LoadValue() override;

protected:
    void SaveValueAbstract(int value) override;
};

/// Stores the position of the chosen option.
class SettingsStringListEntry : public SettingsValueEntryAbstract<std::string>
{
public:
    using SettingsValueEntryAbstract::SettingsValueEntryAbstract;

    std::vector<std::string> options;

    const std::vector<std::string>& GetOptions() const { return options; }
    /// The first option when the stored one is not among them.
    std::string LoadValue() override;

protected:
    void SaveValueAbstract(std::string value) override;

private:
    int PositionOf(const std::string& value) const;
};

/// One kind of theme. The theme selector stores the choice.
class SettingsSpriteListEntry : public SettingsValueEntryAbstract<int>
{
public:
    using SettingsValueEntryAbstract::SettingsValueEntryAbstract;

    ThemeItemType customizationType = ThemeItemType::Background;

    /// The weekly card backs follow the regular ones.
    virtual SpriteList GetSprites() const;
    virtual SpriteList GetWeeklySprites() const { return ThemesDatabase::Instance().cardBacks.GetWeeklyIcons(); }
    int LoadValue() override;

protected:
    void SaveValueAbstract(int) override {}
};

class SettingsWeeklySpriteEntry : public SettingsValueEntryAbstract<int>
{
public:
    using SettingsValueEntryAbstract::SettingsValueEntryAbstract;

    /// Creates the window that offers the week's card back.
    Engine::Action templateToOpen;

    virtual SpriteList GetWeeklyIcons() const { return ThemesDatabase::Instance().cardBacks.GetWeeklyIcons(); }
    virtual SpriteList GetWeeklySprites() const { return GetWeeklyIcons(); }
    /// This week, counted from 0.
    int LoadValue() override;

protected:
    void SaveValueAbstract(int) override {}
};

/// Stores nothing. Its value is the entry itself, and saving that is what runs its action.
class SettingsActionEntry : public SettingsValueEntryAbstract<SettingsActionEntry*>
{
public:
    using SettingsValueEntryAbstract::SettingsValueEntryAbstract;

    bool showArrow = true;

    SettingsActionEntry* LoadValue() override { return this; }

protected:
    void SaveValueAbstract(SettingsActionEntry*) override {}
};

class SettingsSubPanelEntry : public SettingsActionEntry
{
public:
    using SettingsActionEntry::SettingsActionEntry;

    std::optional<SubPanelTemplate> subPanelTemplate;
    /// Creates an object of its own, in place of a page of the window.
    Engine::Action instantiateTemplateInstead;
    bool closeSettingsOnInstantiation = false;
};

using SettingsEntries = std::vector<std::shared_ptr<SettingsEntryAbstract>>;

} // namespace Canasta
