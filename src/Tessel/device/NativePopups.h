// The operating system's own alerts. Answers arrive on a thread of Android's, so an action that touches the game or a
// screen hands itself to the ThreadManager. Any action may be left empty.
#pragma once

#include "engine/core/Failure.h"

#include <functional>
#include <string>

namespace Tessel
{

using TextAction = std::function<void(const std::string&)>;

class INativePopups
{
public:
    virtual ~INativePopups() = default;

    virtual void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                        Engine::Action onButtonClicked) = 0;
    virtual void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                          Engine::Action onPositiveButtonClicked, const std::string& negativeButtonText,
                          Engine::Action onNegativeButtonClicked) = 0;
    virtual void Input(const std::string& title, const std::string& message, const std::string& hint,
                       const std::string& positiveButtonText, TextAction onPositiveButtonClicked,
                       const std::string& negativeButtonText, Engine::Action onNegativeButtonClicked) = 0;
};

namespace NativePopups
{

/// Without a title, and with the button "OK".
void Notify(const std::string& message);
/// Titled with the product's name, and with the button in the current language.
void Notify(const std::string& message, Engine::Action onButtonClicked);
void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
            Engine::Action onButtonClicked = {});
void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
              Engine::Action onPositiveButtonClicked, const std::string& negativeButtonText,
              Engine::Action onNegativeButtonClicked = {});
void Input(const std::string& title, const std::string& message, const std::string& hint,
           const std::string& positiveButtonText, TextAction onPositiveButtonClicked,
           const std::string& negativeButtonText, Engine::Action onNegativeButtonClicked = {});

} // namespace NativePopups
} // namespace Tessel
