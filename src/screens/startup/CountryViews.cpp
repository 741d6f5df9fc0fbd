/*
 * Supplies the consent views with their texts and records the player's answer. Each text goes out
 * as a key, an English fallback and the values for its placeholders. Each button stores its answer
 * in the ConsentManager and then raises the event that ConsentPanelView waits for.
 */
#include "screens/startup/CountryViews.h"

#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/qt/Convert.h"

namespace Canasta
{
namespace
{

using Engine::ToQt;
using Tessel::ConsentManager;

// Placeholder {0} is the terms link and {1} the privacy link, in the order that LegalLinks returns
// them. A translation under the same key has to number them likewise.
constexpr const char* OptInDisclaimerFallback =
    "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n"
    "<link=\"{0}\"><u>Terms of Service</u></link>        <link=\"{1}\"><u>Privacy Policy</u></link>\n\n"
    "This app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your data with our "
    "partners, so you get personalised ads. You're also confirming you're over 16, and that you understand some of the "
    "ads might not be relevant.\n\n"
    "You can change your mind later within the settings of the app. And you can find out more about our partners and "
    "how we use your data in our Privacy Policy.";

constexpr const char* PromptFallback = "Press 'Play' to start playing \n{0}";

constexpr const char* OptOutDisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n"
    "<link=\"{0}\"><u>Terms & Conditions</u></link> and <link=\"{1}\"><u>Privacy Policy</u></link>";

// The key names must match what the label in QML reads, since nothing checks them at compile time.
QVariantMap LabelText(const char* key, const char* fallback, const QStringList& parameters)
{
    return {{"key", key}, {"fallback", fallback}, {"parameters", parameters}};
}

// Shared by both disclaimers, so changing the order here swaps the links in both.
QStringList LegalLinks()
{
    const Tessel::AppDeclination& app = Tessel::AppDeclinationManager::Required();
    return {ToQt(app.UserAgreementLink), ToQt(app.PrivacyAndPolicyLink)};
}

} // namespace

void ASingleButtonCountryView::acceptButtonClicked()
{
    Engine::Guarded([this] {
        // Recorded before the event, which hides the panel and lets TermsPanel start the
        // framework's modules. If recording throws, the event is not raised and the view stays
        // open.
        ConsentManager::Instance().AcceptTermsAndTargetedAds();
        InvokeUserInteractionEvent();
    });
}

// Declines targeted ads only. The terms count as accepted, and the same event follows, so the
// player goes on to the game just as after the other button.
void OptInCountryView::nonRelevantAdsClicked()
{
    Engine::Guarded([this] {
        ConsentManager::Instance().AcceptTermsOnly();
        InvokeUserInteractionEvent();
    });
}

QVariantMap OptInCountryView::Disclaimer() const
{
    return LabelText(DisclaimerKey, OptInDisclaimerFallback, LegalLinks());
}

QVariantMap OptOutCountryView::Disclaimer() const
{
    return LabelText(DisclaimerKey, OptOutDisclaimerFallback, LegalLinks());
}

QVariantMap OptOutCountryView::Prompt() const
{
    return LabelText(PromptKey, PromptFallback, {ToQt(Tessel::LocalizationController::ProductName())});
}

} // namespace Canasta
