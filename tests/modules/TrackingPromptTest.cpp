/*
 * Checks how the tracking consent manager turns a provider's prompt into events, and how the
 * development provider asks through a popup. In the first test a stub provider is owned by the
 * manager and its closing event is raised by hand; in the second a button is tapped in a window.
 */
#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/Modules/Consent/Att/EditorAttProvider.h"
#include "Tessel/ui/QmlServices.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using testing::ElementsAre;

struct AskingProvider final : IAttProvider
{
    bool hasPrompt = true;

    bool IsAttAnswered() const override { return false; }
    bool DoesHandleAtt() const override { return true; }
    bool IsAttAccepted() const override { return true; }
    std::string Version() const override { return {}; }
    void Initialize() override {}
    // True on the first call only, so a second TryShowPopup finds no prompt.
    bool ShowAttPopup() override { return std::exchange(hasPrompt, false); }
};

TEST(TrackingPrompt, TheStatusIsThePromptsAnswerOrElseTheEarlierOne)
{
    auto owned = std::make_unique<AskingProvider>();
    // Taken before the move; the object stays at its address and is then owned by manager, so the
    // reference holds as long as manager lives.
    AskingProvider& provider = *owned;
    AttManager manager(std::move(owned));
    std::vector<std::string> events;
    manager.OnAttShown.Subscribe(manager, [&] { events.emplace_back("shown"); });
    manager.OnAttStatusChanged.Subscribe(manager,
                                         [&](AttStatus status) { events.push_back(Engine::EnumName(status)); });

    manager.TryShowPopup();
    provider.OnAttPopupClosed.Raise(false);
    provider.OnAttPopupClosed.Raise(false);
    // The repeated close added nothing. Without a prompt the status is now taken from
    // IsAttAccepted, which gives "Accepted".
    manager.TryShowPopup();

    EXPECT_THAT(events, ElementsAre("shown", "Declined", "Accepted"));
}

TEST(TrackingPrompt, TheDevelopmentPopupAsksOnce)
{
    Testing::TestRun run;
    run.WithWindow = true;
    run.Launch(InstallQmlServices);
    Testing::Ui ui(run);

    EditorAttProvider provider;
    std::vector<bool> answers;
    provider.OnAttPopupClosed.Subscribe(provider, [&](bool accepted) { answers.push_back(accepted); });
    provider.Initialize();
    ASSERT_TRUE(provider.ShowAttPopup());
    run.Step();
    ui.Tap("attDeny");

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(ui.Shows("attAllow"));
    EXPECT_FALSE(provider.ShowAttPopup());
}

} // namespace
