/*
 * Turns settings entries into rows, groups them for the view and manages the pages that open over
 * them. Setup builds the rows once; each show then picks the layout and bans the ads, and hiding
 * undoes the bans and closes the open pages. A page enters through AddSubPanel and leaves through
 * RemoveSubPanel as it hides. The window and its pages share one top bar, so control of it passes
 * to whatever is on top.
 */
#include "screens/settings/SettingsModal.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "engine/qt/Convert.h"
#include "screens/modal/ZtConfirmationPrompt.h"
#include "screens/settings/pages/RulesSettingsSubPanel.h"
#include "screens/settings/rows/ValueRows.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

constexpr const char* LocalizedTitleKey = "ts_settings_modal_title";
constexpr const char* CloseButtonTitleKey = "ts_settings_close";
constexpr std::array BannedAds{Tessel::ZtAdType::Banner, Tessel::ZtAdType::MediumRect};
constexpr double LandscapeWidth = 560;
constexpr double LandscapeMargin = 32;

// An entry's own template wins over the row type asked for. It must still yield a row of the
// matching kind, since callers cast the result by reference and a mismatch throws std::bad_cast.
template <class Row>
std::unique_ptr<SettingsEntryGO> NewRow(const SettingsEntryAbstract& entry)
{
    if (entry.useCustomViewTemplate)
        return entry.customViewTemplate();
    return std::make_unique<Row>();
}

bool IsRulesEntry(const SettingsEntryAbstract& entry)
{
    // Compares exact types, so an entry of a derived class doesn't count, and the static cast
    // below is sound.
    if (typeid(entry) != typeid(SettingsSubPanelEntry))
        return false;
    const auto& page = static_cast<const SettingsSubPanelEntry&>(entry).subPanelTemplate;
    return page && page->kind == typeid(RulesSettingsSubPanel);
}

} // namespace

SettingsModal::SettingsModal(SettingsEntries entries)
    : AbstractShowable("screens/settings/SettingsModal.qml", UiLayer::Modals), _entries(std::move(entries))
{
    ignoreTimeScale = true;
    ShareCommonBlocker = true;
    easeInAnimType = Ease::OutCubic;
}

Event<SettingsEntryAbstract*>& SettingsModal::OnSettingInvoked()
{
    return PerRun<Event<SettingsEntryAbstract*>>();
}

void SettingsModal::Setup()
{
    TakeControlOfTopBar(true);
    // A null entry or one of unknown kind adds no row, so there can be fewer rows than entries.
    for (const auto& entry : _entries)
        Guarded([&] {
            if (auto row = entry ? CreateEntry(*entry) : nullptr)
            {
                row->window = this;
                _fullEntries.push_back(std::move(row));
            }
        });
}

template <class Row, class T>
std::unique_ptr<SettingsEntryGO> SettingsModal::CreateValueRow(SettingsValueEntryAbstract<T>& entry)
{
    auto row = NewRow<Row>(entry);
    // Captures nothing, as the event is shared by the whole run and not tied to this window.
    const auto announce = [](SettingsEntryAbstract& saved, const T&) { OnSettingInvoked().RaiseGuarded(&saved); };
    dynamic_cast<SettingsValueEntryGO<T>&>(*row).Initialize(entry, announce, *this);
    return row;
}

std::unique_ptr<SettingsEntryGO> SettingsModal::CreateEntry(SettingsEntryAbstract& entry)
{
    if (auto* boolean = dynamic_cast<SettingsBooleanEntry*>(&entry))
        return CreateValueRow<SettingsBooleanEntryGO>(*boolean);
    if (auto* strings = dynamic_cast<SettingsStringListEntry*>(&entry))
        return CreateValueRow<SettingsStringListEntryGO>(*strings);
    if (auto* integer = dynamic_cast<SettingsIntegerEntry*>(&entry))
        return CreateValueRow<SettingsIntegerSliderGO>(*integer);
    if (auto* sprites = dynamic_cast<SettingsSpriteListEntry*>(&entry))
        return CreateValueRow<SettingsSpriteListEntryGO>(*sprites);
    if (auto* weekly = dynamic_cast<SettingsWeeklySpriteEntry*>(&entry))
        return CreateValueRow<SettingsWeeklySpriteGO>(*weekly);
    // Before the actions, because it is one of them.
    if (auto* page = dynamic_cast<SettingsSubPanelEntry*>(&entry))
    {
        auto row = NewRow<SettingsSubPanelEntryGO>(entry);
        dynamic_cast<SettingsSubPanelEntryGO&>(*row).Initialize(*page, *this);
        return row;
    }
    if (auto* action = dynamic_cast<SettingsActionEntry*>(&entry))
        return CreateValueRow<SettingsActionEntryGO>(*action);
    if (dynamic_cast<SettingsHeaderEntry*>(&entry))
    {
        auto row = NewRow<SettingsHeaderEntryGO>(entry);
        row->Initialize(entry);
        return row;
    }
    return nullptr;
}

QVariantList SettingsModal::GetGroups() const
{
    QVariantList groups;
    QObject* header = nullptr;
    QVariantList rows;
    // Closes the group collected so far and empties the rows for the next. Header A, two rows,
    // header B give A with two rows and B with none. Rows before the first header form a group
    // with a null header, and an empty start adds no group.
    const auto endGroup = [&] {
        if (header || !rows.empty())
            groups.append(QVariantMap{{"header", QVariant::fromValue(header)}, {"rows", std::exchange(rows, {})}});
    };
    for (const auto& row : _fullEntries)
    {
        if (dynamic_cast<SettingsHeaderEntry*>(&row->Entry()))
        {
            endGroup();
            header = row.get();
        }
        else
            rows.append(QVariant::fromValue<QObject*>(row.get()));
    }
    // The last group has no header after it to close it.
    endGroup();
    return groups;
}

void SettingsModal::OnBeforeShow()
{
    Tessel::Analytics::ShowScreen(Tessel::AppScreen::Settings);
    // Chosen anew at each show, so a changed safe area or orientation counts from the next
    // opening.
    ChooseLayout();
    for (const auto& row : _fullEntries)
        Guarded([&] { row->OnBeforeShow(); });
    for (const Tessel::ZtAdType type : BannedAds)
        Tessel::AdVisibilityBanManager::AddBan(type, _visibilityBan);
    Q_EMIT scrollToTop();
}

void SettingsModal::OnHidden()
{
    // Lifts the bans that OnBeforeShow set, with the same list and the same ban object.
    for (const Tessel::ZtAdType type : BannedAds)
        Guarded([&] { Tessel::AdVisibilityBanManager::RemoveBan(type, _visibilityBan); });
    // A copy, because each page leaves the list as it hides.
    for (const Handle<SettingsSubPanel>& page : std::vector(_activeSubPanels))
        if (page)
            page->Hide();
}

void SettingsModal::ChooseLayout()
{
    _area = ScreenToUi(Screen().safeArea);
    _fillsScreen = !(useLandscapeMode && ScreenManager::IsTabletLandscape());
    if (_fillsScreen)
        return;
    // Centres a column of at most 560. An area 1024 wide loses 232 on each side; one 500 wide
    // would give -30, so the side becomes 0 and the width stays.
    const double side = std::max(0.0, (_area.width() - LandscapeWidth) / 2);
    _area.adjust(side, LandscapeMargin, -side, -LandscapeMargin);
}

void SettingsModal::TakeControlOfTopBar(bool secondary)
{
    const Action closeWindow = [this] { OnCloseClicked(); };
    _topBar.TakeControl(LocalizedTitleKey, secondary ? closeWindow : Action(), CloseButtonTitleKey, closeWindow);
}

void SettingsModal::OpenRulesExternally()
{
    const auto rules = std::ranges::find_if(_fullEntries, IsRulesEntry, &SettingsEntryGO::Entry);
    if (rules == _fullEntries.end())
        return;
    dynamic_cast<SettingsSubPanelEntryGO&>(**rules).InvokeExternally();
    // Comes after the page has been opened, because a page puts its own title and back action on
    // the same bar when it shows.
    TakeControlOfTopBar(false);
}

void SettingsModal::Question(QuestionFields fields, ChoiceAction callback)
{
    if (!useConfirmationPrompt)
        return NativeModalsWrapper().Question(std::move(fields), std::move(callback));
    if (!_prompt)
    {
        auto& prompt = GetObject().CreateChild("ConfirmationPrompt").Add<ZtConfirmationPrompt>();
        // Keeps the prompt after its first question, so that later ones reuse it.
        prompt.destroyOnClose = false;
        prompt.showTransitionAnimation = TransitionAnimation::SwipeUp;
        prompt.hideTransitionAnimation = TransitionAnimation::SwipeDown;
        _prompt = &prompt;
    }
    _prompt->Question(std::move(fields), std::move(callback));
}

QList<QObject*> SettingsModal::GetPages() const
{
    QList<QObject*> pages;
    for (const Handle<SettingsSubPanel>& page : _subPanels)
        if (page)
            pages.append(page.Get());
    return pages;
}

// The caller's handle remembers the page, so it is built once and shown again later. Opening A, B
// and then A again gives the orders 1, 2 and 3, and leaves the active list as B, A.
void SettingsModal::AddSubPanel(const SubPanelTemplate& panelTemplate, Handle<SettingsSubPanel>& instance)
{
    if (!instance)
    {
        instance = &panelTemplate.addTo(GetObject().CreateChild("SubPanel"));
        // Needed before Show, because the page reaches the top bar through its parent.
        instance->SetupSubPanel(this);
        instance->ignoreTimeScale = ignoreTimeScale;
        _subPanels.push_back(instance);
        Q_EMIT pagesChanged();
    }
    // Keeps a page in the list only once, with the latest at the end, where RemoveSubPanel looks
    // for the top one.
    std::erase(_activeSubPanels, instance);
    _activeSubPanels.push_back(instance);
    instance->SetStackOrder(++_lastStackOrder);
    instance->Show();
    Q_EMIT changed();
}

void SettingsModal::RemoveSubPanel(SettingsSubPanel& instance)
{
    // Drops dead handles as well, so the last one left can be resumed without a test. With none
    // left, the list of rows takes the bar back.
    std::erase_if(_activeSubPanels, [&](const Handle<SettingsSubPanel>& page) { return !page || page == &instance; });
    if (_activeSubPanels.empty())
        TakeControlOfTopBar(true);
    else
        _activeSubPanels.back()->Resume();
    Q_EMIT changed();
}

} // namespace Canasta
