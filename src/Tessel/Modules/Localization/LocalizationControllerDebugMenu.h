#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

/// Switches the language, and lists its texts.
class LocalizationControllerDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Localization"; }

protected:
    void Start() override;

private:
    void AddLanguageChoice();
    void ListTexts();

    std::vector<const Control*> _textControls;
};

} // namespace Tessel
