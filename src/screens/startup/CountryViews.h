// The two faces of the consent panel. Either answer accepts the terms.
#pragma once

#include "engine/qt/QmlView.h"
#include "screens/startup/ConsentPanelView.h"
#include "screens/text/SimpleOpenHyperlinks.h"

#include <QVariantMap>

namespace Canasta
{

/// A text is handed to its label as {key, fallback, parameters}, and the label follows the language by itself.
class ASingleButtonCountryView : public QObject, public AConsentViewComponent
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap disclaimer READ Disclaimer CONSTANT)
    Q_PROPERTY(QObject* links READ Links CONSTANT)

public:
    Q_INVOKABLE void acceptButtonClicked();

protected:
    explicit ASingleButtonCountryView(std::string qmlFile) : _view(std::move(qmlFile), *this, Engine::UiLayer::Panels)
    {
    }

    virtual QVariantMap Disclaimer() const = 0;

    // Not before the start, by when the panel has chosen one of the two.
    void Start() override { _view.Show(); }
    void OnDisable() override { _view.Hide(); }

private:
    QObject* Links() { return &_links; }

    SimpleOpenHyperlinks _links;
    Engine::QmlView _view;
};

/// For Brazil and Canada, where personalised ads need a yes.
class OptInCountryView final : public ASingleButtonCountryView
{
    Q_OBJECT

public:
    static constexpr const char* DisclaimerKey = "ts_gdpr_consent_opt_in_disclaimer";

    OptInCountryView() : ASingleButtonCountryView("screens/startup/OptInCountryView.qml") {}

    Q_INVOKABLE void nonRelevantAdsClicked();

protected:
    QVariantMap Disclaimer() const override;
};

/// For every other country. In Europe the consent plug-in's form follows it.
class OptOutCountryView final : public ASingleButtonCountryView
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap prompt READ Prompt CONSTANT)

public:
    static constexpr const char* PromptKey = "ts_consent_opt_out_prompt";
    static constexpr const char* DisclaimerKey = "ts_consent_opt_out_disclaimer";

    OptOutCountryView() : ASingleButtonCountryView("screens/startup/OptOutCountryView.qml") {}

protected:
    QVariantMap Disclaimer() const override;

private:
    QVariantMap Prompt() const;
};

} // namespace Canasta
