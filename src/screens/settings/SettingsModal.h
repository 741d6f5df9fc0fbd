#pragma once

#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "screens/settings/rows/SettingsEntryGO.h"

#include <QVariantList>

namespace Canasta
{

class ZtConfirmationPrompt;

/// The settings window: a list of rows that is built from entries, and the pages that slide over it.
/// Banner and rectangle ads stay hidden while it is open.
class SettingsModal final : public AbstractShowable,
                            public ISettingsWindow,
                            public IQuestionProvider,
                            public ISubPanelParent
{
    Q_OBJECT
    Q_PROPERTY(QRectF area READ SubPanelsParentRect NOTIFY changed)
    Q_PROPERTY(bool fillsScreen MEMBER _fillsScreen NOTIFY changed)
    Q_PROPERTY(bool entriesBlocked READ AreEntriesBlocked NOTIFY changed)
    Q_PROPERTY(QObject* topBar READ GetTopBarObject CONSTANT)
    Q_PROPERTY(QVariantList groups READ GetGroups CONSTANT)
    Q_PROPERTY(QList<QObject*> pages READ GetPages NOTIFY pagesChanged)

public:
    /// The entries in the order of their rows.
    explicit SettingsModal(SettingsEntries entries);

    bool useLandscapeMode = true;
    /// Otherwise questions go to the operating system's alerts.
    bool useConfirmationPrompt = true;

    /// Raised after any row has saved a value.
    static Engine::Event<SettingsEntryAbstract*>& OnSettingInvoked();

    void ShowWindow() override { Show(); }
    void HideWindow() override { Hide(); }
    /// The list keeps the top bar, so its back button closes the whole window.
    void OpenRulesExternally() override;
    void Question(QuestionFields fields, ChoiceAction callback) override;

    QRectF SubPanelsParentRect() const override { return _area; }
    const std::vector<Engine::Handle<SettingsSubPanel>>& ActiveSubPanels() const override { return _activeSubPanels; }
    SettingsTopBar& GetSettingsTopBar() override { return _topBar; }
    void AddSubPanel(const SubPanelTemplate& panelTemplate, Engine::Handle<SettingsSubPanel>& instance) override;
    void RemoveSubPanel(SettingsSubPanel& instance) override;

    bool AreEntriesBlocked() const { return !_activeSubPanels.empty(); }
    QObject* GetTopBarObject() { return &_topBar; }
    /// Each has the `rows` from one `header` to the next.
    QVariantList GetGroups() const;
    /// Every page that has been opened so far.
    QList<QObject*> GetPages() const;

Q_SIGNALS:
    void pagesChanged();
    void scrollToTop();

protected:
    void Setup() override;
    void OnBeforeShow() override;
    void OnHidden() override;

private:
    /// Null for an entry of no known kind.
    std::unique_ptr<SettingsEntryGO> CreateEntry(SettingsEntryAbstract& entry);
    template <class Row, class T>
    std::unique_ptr<SettingsEntryGO> CreateValueRow(SettingsValueEntryAbstract<T>& entry);
    void TakeControlOfTopBar(bool secondary);
    void ChooseLayout();

    SettingsEntries _entries;
    std::vector<std::unique_ptr<SettingsEntryGO>> _fullEntries;
    SettingsTopBar _topBar;
    std::vector<Engine::Handle<SettingsSubPanel>> _subPanels;
    std::vector<Engine::Handle<SettingsSubPanel>> _activeSubPanels;
    int _lastStackOrder = 0;
    Engine::Handle<IQuestionProvider> _prompt;
    Tessel::AdVisibilityBan _visibilityBan{"Setting"};
    QRectF _area;
    bool _fillsScreen = true;
};

} // namespace Canasta
