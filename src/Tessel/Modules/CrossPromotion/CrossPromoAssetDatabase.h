#pragma once

#include <boost/describe/class.hpp>

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tessel
{

/// The list of promoted games could not be set up.
class CrossPromoException : public std::runtime_error
{
public:
    explicit CrossPromoException(const std::string& message = "Cross promotion failed", std::exception_ptr inner = {})
        : runtime_error(message), Inner(std::move(inner))
    {
    }

    std::exception_ptr Inner;
};

/// The maker's other games on one platform, as they come with the app.
class CrossPromoAssetDatabase
{
public:
    struct GameEntry
    {
        /// The package id on Android.
        std::string Id;
        std::string IconName;
        /// The picture's path in assets/.
        std::string Icon;
        /// The store id on iOS.
        std::string TrackId;
        std::string AppName;
        std::string AppAction;

        bool IsEmpty() const { return Id.empty(); }
        std::string ToString() const;
    };

    /// An empty or repeated id is logged, and neither it nor any later entry can be found by id.
    explicit CrossPromoAssetDatabase(std::vector<GameEntry> entries);
    /// Empty when there is no such asset.
    static CrossPromoAssetDatabase Load(const std::string& assetName);

    const std::vector<GameEntry>& Entries() const { return _register; }
    /// Both throw std::out_of_range when there is no such entry.
    const GameEntry& operator[](std::size_t position) const { return _register.at(position); }
    const GameEntry& operator[](const std::string& id) const { return _register[_positions.at(id)]; }

private:
    std::vector<GameEntry> _register;
    std::map<std::string, std::size_t> _positions;
};

using GameEntry = CrossPromoAssetDatabase::GameEntry;
using GameEntries = std::vector<GameEntry>;

BOOST_DESCRIBE_STRUCT(GameEntry, (), (Id, IconName, Icon, TrackId, AppName, AppAction))

} // namespace Tessel
