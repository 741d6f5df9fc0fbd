/*
 * Declares the tester's page for app updates, whose buttons appear as the update moves from check
 * to download to completion.
 */
#pragma once

#include "qa/DebugMenuPage.h"

namespace Tessel
{

class InAppUpdateDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "InAppUpdate"; }

protected:
    void Start() override;

private:
    void AddVersionRows();
    void AddUpdateButtons();
    void AddCheckButton();
    void AddDownloadButton();
    void AddCompleteButton();

    // These stay empty until their control is added, and the page tests that before adding one.
    Engine::Handle<ButtonControl> _download;
    Engine::Handle<ButtonControl> _complete;
    Engine::Handle<TextControl> _progress;
};

} // namespace Tessel
