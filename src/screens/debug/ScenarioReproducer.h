#pragma once

#include "Tessel/events/BackButtonController.h"
#include "engine/qt/QmlView.h"
#include "game/SceneSingleton.h"
#include "game/presentation/Screens.h"

#include <QObject>
#include <QUrl>

namespace Canasta
{

/// Lets a tester start a game from a reported save. While a scenario is loaded, every game starts from it.
class ScenarioReproducer final : public QObject,
                                 public SceneSingleton<ScenarioReproducer>,
                                 public IScenarioSource,
                                 public Tessel::IBackButtonListener
{
    Q_OBJECT
    Q_PROPERTY(bool hasLoadedScenario READ HasLoadedScenario NOTIFY Changed)
    Q_PROPERTY(QUrl knownSavesFolder READ GetKnownSavesFolder CONSTANT)
    Q_PROPERTY(QString copyFileArea MEMBER CopyFileArea NOTIFY Changed)
    Q_PROPERTY(QString scoreUs MEMBER ScoreText_US NOTIFY Changed)
    Q_PROPERTY(QString scoreThem MEMBER ScoreText_THEM NOTIFY Changed)
    Q_PROPERTY(QString forcedStockCards MEMBER ForcedStockCardsText NOTIFY Changed)
    Q_PROPERTY(int difficultyEntry MEMBER DifficultyDropDown NOTIFY Changed)

public:
    struct Scenario
    {
        ScorePair scores{};
        Difficulty difficulty = Difficulty::Easy;
        /// Short codes, as in "8H|Joker".
        std::string forcedTopStockCards;
        std::string data;
    };

    // The tester's inputs.
    QString CopyFileArea;
    QString ScoreText_US;
    QString ScoreText_THEM;
    QString ForcedStockCardsText;
    /// Hard, Medium or Easy.
    int DifficultyDropDown = 0;

    void Enable();
    void Disable();
    void OnBackButtonPressed() override { Disable(); }
    /// Loads the file that the picker has chosen.
    void SetSaveFile(const QUrl& file);
    void CopySaveFile();
    /// A text that is no saved game is logged, and changes nothing.
    void EstablishSaveFile(const std::string& contents);
    void Clear();
    void NewGame();
    void SetScenario();

    Q_INVOKABLE void loadFile(const QUrl& file)
    {
        Engine::Guarded([&] { SetSaveFile(file); });
    }
    Q_INVOKABLE void loadText()
    {
        Engine::Guarded([this] { CopySaveFile(); });
    }
    Q_INVOKABLE void startGame()
    {
        Engine::Guarded([this] { NewGame(); });
    }
    Q_INVOKABLE void clear() { Clear(); }
    Q_INVOKABLE void close() { Disable(); }

    bool HasLoadedScenario() const { return _loadedScenario.has_value(); }
    static QUrl GetKnownSavesFolder();

    std::optional<std::string> TryToLoadSaveData() override;
    bool TryToLoadDifficulty() override;
    bool TryToLoadScores() override;
    std::string TryToLoadTopStockCards() override;

Q_SIGNALS:
    void Changed();

protected:
    void OnAwake() override;

private:
    bool _filesCopied = false;
    std::optional<Scenario> _loadedScenario;
    Engine::QmlView _view{"screens/debug/ScenarioReproducer.qml", *this, Engine::UiLayer::Qa};
};

} // namespace Canasta
