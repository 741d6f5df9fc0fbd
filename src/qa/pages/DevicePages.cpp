/*
 * Builds four debug pages whose buttons call the framework's Android functions and whose texts
 * show what came back. Popup answers that a page acts on pass through OnMainThread, so the page's
 * fields change on the main thread and only while the page exists. Values handed over as functions
 * can be read again after a press, whereas finished text such as that of ScreenInfo stays as it
 * was at Start.
 */
#include "qa/pages/DevicePages.h"

#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/DeviceApps.h"
#include "Tessel/device/NativeAndroid.h"
#include "Tessel/device/StatusBar.h"
#include "Tessel/threading/ThreadManager.h"
#include "qa/QaMail.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;
using UiUtilities::AppendValue;
using UiUtilities::Bold;

constexpr int ChainLength = 5;
// One answer from each notice of the chain: 1 + 10 + 100 + 1000 + 10000.
constexpr int ChainSum = 11111;
constexpr const char* ExampleId = "com.example.app";

/// Alerts answer on a thread of Android's. This takes the answer back to the main thread, if the page still lives.
auto OnMainThread(const Engine::Object& page, auto action)
{
    // Life is tested inside the posted action and not before it, since the page may go while the
    // action waits its turn. The answers are copied in, because the references need not outlast
    // the alert's callback.
    return [life = page.Life(), action](const auto&... answer) {
        ActionExtensions::InvokeOnMainThread([=] {
            if (!life.expired())
                action(answer...);
        });
    };
}

void ContactUs()
{
    const AppDeclination& app = AppDeclinationManager::Required();
    if (!Native::OpenContactUs(app.ContactUsEmail, app.CompanyName))
        QaMail::NotifyNoComposer();
}

std::string ScreenInfo()
{
    using namespace Native;
    const Engine::Vec2 pixels = Engine::Screen().Size();
    std::string text;
    AppendValue(text, "Country Code", CountryCode());
    text += '\n';
    AppendValue(text, "Screen Width in Pixels", pixels.x);
    AppendValue(text, "Screen Height in Pixels", pixels.y);
    // Each size is given directly in one unit and converted from the other, so a wrong density
    // shows up as two figures that disagree.
    AppendValue(text, "Converted Screen Width in Pixels", ConvertDpToPixels(ScreenWidthInDp()));
    AppendValue(text, "Converted Screen Height in Pixels", ConvertDpToPixels(ScreenHeightInDp()));
    text += '\n';
    AppendValue(text, "Screen Width in DP", ScreenWidthInDp());
    AppendValue(text, "Screen Height in DP", ScreenHeightInDp());
    AppendValue(text, "Converted Screen Width in DP", ConvertPixelsToDp(pixels.x));
    AppendValue(text, "Converted Screen Height in DP", ConvertPixelsToDp(pixels.y));
    text += '\n';
    AppendValue(text, "Is Phone", IsPhone());
    AppendValue(text, "Is Tablet", IsTablet());
    return ToGray(text);
}

void Launch(const std::string& id)
{
    // An empty id is dropped without a word, while a failed start gives a notice.
    if (!id.empty() && !DeviceApps::Run(id))
        NativePopups::Notify("Application could not be launched.");
}

void OpenStorePage(const std::string& id)
{
    DeviceApps::OpenInNativeStore(id.empty() ? Engine::Build().packageId : id);
}

} // namespace

void NativeUtilsDebugPage::Start()
{
    AddButton("Contact Us", "ContactUs", ContactUs);
    AddLongText("Info", ScreenInfo());
    AddButton("Open Store", "OpenStore", NativeAndroid::OpenStore);
}

void StatusBarDebugPage::Start()
{
    using namespace StatusBarAndroid;
    AddLongText("Status bar visibility", "");
    // Each button captures its own copy of the flag, since the loop variable is gone by the time
    // of a press.
    for (const bool visible : {true, false})
        AddButton(
            visible ? "Visible" : "Invisible", "SetVisibility",
            [visible] { Applier().SetStatusBarVisibility(visible).Apply(); }, true);
    AddLongText("Status bar color", "");
    for (const bool black : {true, false})
        AddButton(
            black ? "Black" : "White", "SetColor", [black] { Applier().SetStatusBarTextColorBlack(black).Apply(); },
            true);
    AddText("Last visibility set:", [] { return std::to_string(LastSetUiVisibilityValue()); });
    AddText("Last window Flags set:", [] { return std::to_string(LastWindowSetFlags()); });
}

void NativePopupsDebugPage::Start()
{
    AddText("Last Response", [this] { return _lastResponse; });
    AddText("Test 5 Popups", [this] { return ChainStatus(); });
    AddButton("Notify", "Notify", [this] {
        NativePopups::Notify("Notify Title", "Notify Message Notify Message Notify Message Notify Message", "OK",
                             Recording("Notify OK"));
    });
    AddButton("Question", "Question", [this] {
        NativePopups::Question("Question Title", "Question Message Question Message Question Message Question Message",
                               "YES", Recording("Question YES"), "NO", Recording("Question NO"));
    });
    AddButton("Test 5 Notices", "Test5Notices", [this] {
        // Setting the sum to 0 also marks the chain as started. It must happen before the first
        // notice, whose answer adds to the sum without checking that there is one.
        _responseSum = _responseCount = 0;
        ShowChainedNotice(1, 1);
    });
    AddButton("Test Input", "TestInput", [this] {
        const auto echo = [](const std::string& text) { NativePopups::Notify("You entered: " + text); };
        NativePopups::Input("Input Title", "Input Message Input Message Input Message", "Input hint", "OK",
                            OnMainThread(*this, echo), "Cancel");
    });
}

Engine::Action NativePopupsDebugPage::Recording(std::string response)
{
    // The bare this may be kept here because OnMainThread drops the answer once the page is gone.
    return OnMainThread(*this, [this, response = std::move(response)] { _lastResponse = response; });
}

// Shows one notice and, on its answer, the next one at ten times the worth. After the answers to
// notices 1 and 2 the sum is 11 and the count 2, and notice 3 comes up with a worth of 100. The
// fifth answer brings no further notice.
void NativePopupsDebugPage::ShowChainedNotice(int number, int worth)
{
    const std::string name = fmt::format("Notify {}", number);
    const auto onAnswer = [=, this] {
        _lastResponse = name + " OK";
        *_responseSum += worth;
        ++_responseCount;
        if (number < ChainLength)
            ShowChainedNotice(number + 1, worth * 10);
    };
    NativePopups::Notify(name + " Title", name + " Message", "OK", OnMainThread(*this, onAnswer));
}

// A lost answer stops the chain, so the text stays at, say, "Responses 2 / 5" with the sum 11. If
// the last notice answers twice, the count is 6 and the sum 21111, which reads as a failure and
// shows the sum. The count alone could not tell which answer was repeated.
std::string NativePopupsDebugPage::ChainStatus() const
{
    if (!_responseSum)
        return "Not Started";

    const std::string sum = "\nSum " + ToWhite(std::to_string(*_responseSum));
    if (_responseCount < ChainLength)
        return ToGray(fmt::format("Responses {} / {}{}", ToWhite(std::to_string(_responseCount)), ChainLength, sum));
    return _responseSum == ChainSum ? Bold(ToGreen("SUCCESS")) : Bold(ToRed("FAILURE")) + sum;
}

void DeviceAppsDebugPage::Start()
{
    AddButton("Launch Application", "LaunchApplication", [this] {
        AskForId("Launch Application", "Enter the application's bundle id/package to try to launch.", ExampleId,
                 "Launch", Launch);
    });
    AddButton("Open Store Page", "OpenStorePage", [this] {
        AskForId("Open Store Page", "Enter the application's bundle id to open its store page.",
                 Engine::Build().packageId, "Open Store", OpenStorePage);
    });
    AddButton("Poll Application", "PollApplication", [this] {
        AskForId("Poll Application", "Enter the application's bundle id/package to check if it's installed or not.",
                 ExampleId, "Poll", [this](const std::string& id) { Poll(id); });
    });
    AddLongText("Polled Applications", [this] { return PolledApplications(); });
}

// The id is passed on unchecked, so each action settles what an empty one means: Launch and Poll
// ignore it, and OpenStorePage takes this app's own package, which its dialog also gives as the
// hint.
void DeviceAppsDebugPage::AskForId(const std::string& title, const std::string& message, const std::string& hint,
                                   const std::string& button, TextAction onId)
{
    NativePopups::Input(title, message, hint, button, OnMainThread(*this, std::move(onId)), "Cancel");
}

void DeviceAppsDebugPage::Poll(const std::string& id)
{
    if (id.empty())
        return;
    auto entry = std::ranges::find_if(_polled, [&](const auto& polled) { return polled.first == id; });
    // Inserting may move the vector's storage, so the returned iterator must replace the old one.
    // Polling a, then b, then a again leaves two rows in the order a, b, with the state of a
    // renewed.
    if (entry == _polled.end())
        entry = _polled.insert(entry, {id, false});
    entry->second = DeviceApps::IsInstalled(id);
}

std::string DeviceAppsDebugPage::PolledApplications() const
{
    std::string text;
    for (const auto& [id, isInstalled] : _polled)
        text += fmt::format("{} {}\n", id, isInstalled ? ToGreen("installed") : ToRed("not installed"));
    return text;
}

} // namespace Tessel
