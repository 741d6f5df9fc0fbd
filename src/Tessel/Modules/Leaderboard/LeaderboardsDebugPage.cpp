/*
 * Builds a debug page for trying out the leaderboards by hand. Start shows the configured ids and
 * a setup button; the buttons for signing in, scores and player data appear once a setup has
 * succeeded, on this page or earlier in the run. Requests go through the shared
 * LeaderboardManager, and their results come back as pop-up notices.
 */
#include "Tessel/Modules/Leaderboard/LeaderboardsDebugPage.h"

#include "Tessel/Modules/Leaderboard/LeaderboardManager.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"

namespace Tessel
{
namespace
{

using UiUtilities::ToColoredString;

LeaderboardManager& Leaderboards()
{
    return LeaderboardManager::Instance();
}

// Keeps only the pointer, so the text has to outlive the action, as a string literal does. The
// same goes for NoticeAfter.
Engine::Action Notice(const char* text)
{
    return [text] { NativePopups::Notify(text); };
}

TextAction NoticeAfter(const char* prefix)
{
    return [prefix](const std::string& text) { NativePopups::Notify(prefix + text); };
}

std::string IdText(const std::string& id)
{
    return id.empty() ? ColorUtilities::ToRed("Empty") : id;
}

} // namespace

// Stops early when leaderboards are disabled on Android or there is no development id, and then no
// buttons exist. Off Android the disabled setting does not stop the page.
void LeaderboardsDebugPage::Start()
{
    const AppDeclination& app = AppDeclinationManager::Required();
    if (Native::IsAndroid() && !app.LeaderboardsEnabled)
    {
        AddLongText("Leaderboards are disabled.", "");
        return;
    }

    _devLeaderboardId = app.DevLeaderboardId;
    AddText("Leaderboard Id", IdText(app.LeaderboardId));
    AddText("Dev Leaderboard Id", IdText(_devLeaderboardId));
    if (_devLeaderboardId.empty())
    {
        AddLongText("No Dev Leaderboard Id defined", "");
        return;
    }

    const ILeaderboardController& controller = Leaderboards().GetController();
    AddText("Loaded class:", Engine::ShortTypeName(typeid(controller)));
    AddText("IsInitialized", [] { return ToColoredString(Leaderboards().IsInitialized()); });
    AddButton("Run Setup", [this] { RunSetup(); });
    if (Leaderboards().IsInitialized())
        AddExtraButtons();
}

void LeaderboardsDebugPage::RunSetup()
{
    // The answer may come after the page is gone, so the page is held by a handle and checked
    // first; the notice is shown either way.
    Leaderboards().Setup(NoticeAfter("Error setting up leaderboards: \n"), [page = Engine::Handle(this)] {
        if (page)
            page->AddExtraButtons();
        NativePopups::Notify("Setup successful.");
    });
}

void LeaderboardsDebugPage::AddExtraButtons()
{
    // Run Setup can succeed more than once; the exchange lets only the first call add the buttons.
    if (std::exchange(_hasExtraButtons, true))
        return;

    AddText("Signed In", [] { return ToColoredString(Leaderboards().IsSignedIn()); });
    AddButton("Sign In",
              [] { Leaderboards().SignIn(NoticeAfter("Error signing in: \n"), Notice("You are now signed in.")); });
    for (const int score : {100, 200, 500})
        AddButton(fmt::format("Submit {} Score", score), [this, score] {
            Leaderboards().SubmitScore(_devLeaderboardId, score, Notice("Error submitting score."),
                                       Notice("Score submitted successfully."));
        });
    AddButton("Show Leaderboard", [this] {
        // The success action is empty, so only a failure brings a notice.
        Leaderboards().ShowNativeLeaderboard(_devLeaderboardId, LeaderboardTimeScope::Weekly,
                                             LeaderboardUserScope::Public,
                                             NoticeAfter("Error showing leaderboard:\n\n"), {});
    });
    AddButton("Request Player ID", [] {
        Leaderboards().GetPlayerId(NoticeAfter("Player Id is: "), NoticeAfter("Error getting player id: \n"));
    });
    AddButton("Request Player Display Name", [] {
        Leaderboards().GetPlayerDisplayName(NoticeAfter("Player Display Name is: "),
                                            NoticeAfter("Error getting player display name: \n"));
    });
}

} // namespace Tessel
