// Settings of the packaging tools that copy Android's build files into a build. The app itself never reads them.
#pragma once

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel
{

// Each switch starts as true, so a default-constructed config has them all on and a user only
// turns off what a build must not get. The tables below reach the switches through pointers to
// members, so renaming one means changing its table row and the describe list with it.
struct PluginsBuilderConfig
{
    bool AndroidManifest = true;
    bool GradleBaseProjectTemplate = true;
    bool LauncherManifest = true;
    bool GradleMainTemplate = true;
    bool GradleLauncherTemplate = true;
    bool PluginsAndroidIgnoreAssembly = true;
    bool GradlePropertiesTemplate = true;
    bool UserProguardFile = true;
    bool SettingsTemplateFile = true;

    bool Firebase = true;
    bool StatusBarManager = true;
};
// Code that walks the described members sees only the names listed here, so a new switch has to be
// added to this list as well.
BOOST_DESCRIBE_STRUCT(PluginsBuilderConfig, (),
                      (AndroidManifest, GradleBaseProjectTemplate, LauncherManifest, GradleMainTemplate,
                       GradleLauncherTemplate, PluginsAndroidIgnoreAssembly, GradlePropertiesTemplate, UserProguardFile,
                       SettingsTemplateFile, Firebase, StatusBarManager))

/// The file that a switch stands for.
struct PluginsFileAttribute
{
    // Names a switch without naming a config, so one table serves every config:
    // config.*entry.Switch reads it.
    bool PluginsBuilderConfig::*Switch;
    std::string_view File;
    // No row below gives this third value, so it is an empty view in each of them.
    std::string_view RenamedFile;
};

// The size is deduced from the rows, so a new row needs no count. The views point at string
// literals, which live as long as the program.
inline constexpr auto PluginsFiles = std::to_array<PluginsFileAttribute>({
    {&PluginsBuilderConfig::AndroidManifest, "Plugins/Android/AndroidManifest.xml"},
    {&PluginsBuilderConfig::GradleBaseProjectTemplate, "Plugins/Android/baseProjectTemplate.gradle"},
    {&PluginsBuilderConfig::LauncherManifest, "Plugins/Android/LauncherManifest.xml"},
    {&PluginsBuilderConfig::GradleMainTemplate, "Plugins/Android/mainTemplate.gradle"},
    {&PluginsBuilderConfig::GradleLauncherTemplate, "Plugins/Android/launcherTemplate.gradle"},
    {&PluginsBuilderConfig::GradlePropertiesTemplate, "Plugins/Android/gradleTemplate.properties"},
    {&PluginsBuilderConfig::UserProguardFile, "Plugins/Android/proguard-user.txt"},
    {&PluginsBuilderConfig::SettingsTemplateFile, "Plugins/Android/settingsTemplate.gradle"},
});

/// The platforms of the plug-in that a switch stands for.
struct PluginsPluginAttribute
{
    bool PluginsBuilderConfig::*Switch;
    // A row that names just its switch stands for both platforms, as both rows below do.
    bool Android = true;
    bool Ios = true;
};

inline constexpr auto PluginsPlugins = std::to_array<PluginsPluginAttribute>(
    {{&PluginsBuilderConfig::Firebase}, {&PluginsBuilderConfig::StatusBarManager}});

struct PluginsInstallConfig
{
    std::string Version;
    std::vector<std::string> InstalledFiles;
    std::vector<std::string> InstalledPackages;
};
BOOST_DESCRIBE_STRUCT(PluginsInstallConfig, (), (Version, InstalledFiles, InstalledPackages))

} // namespace Tessel
