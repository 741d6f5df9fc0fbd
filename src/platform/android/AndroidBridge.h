#pragma once

#include "platform/android/AndroidObject.h"

#include <map>
#include <string>

namespace Platform
{

/// The app's one way to Android's classes, by name. The device defines them before the launch.
class AndroidBridge
{
public:
    /// A static method of this name makes the objects of its class.
    static constexpr const char* Constructor = "<init>";

    /// The static members of a class. Throws AndroidException when there is no such class.
    AndroidObject& Class(const std::string& name);

    template <class... Args>
    AndroidRef New(const std::string& className, const Args&... args)
    {
        return Class(className).Call<AndroidRef>(Constructor, args...);
    }

    const AndroidRef& CurrentActivity() const { return _activity; }

    /// The class to define static members on; it is added if it is new.
    AndroidObject& DefineClass(const std::string& name);
    void RemoveClass(const std::string& name) { _classes.erase(name); }

private:
    std::map<std::string, AndroidObject> _classes;
    AndroidRef _activity = std::make_shared<AndroidObject>("android.app.Activity");
};

AndroidBridge& Android();

} // namespace Platform
