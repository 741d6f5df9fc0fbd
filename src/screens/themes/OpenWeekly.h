#pragma once

#include "engine/scene/Component.h"
#include "table/themes/ThemesDatabase.h"

namespace Canasta
{

struct ThumbnailData;

/// Offers this week's card back when it starts, or says that it is in use already. Then it removes its object.
class OpenWeekly final : public Engine::Component
{
public:
    explicit OpenWeekly(const ThemesDatabase& database = ThemesDatabase::Instance()) : _database(database) {}

protected:
    void Start() override;

private:
    /// Tells whether the popup opened.
    bool Offer();
    int GetRegularCount() const { return static_cast<int>(_database.cardBacks.gameSprites.size()); }
    void ChangeTheme(const ThumbnailData& data);
    void Close();

    const ThemesDatabase& _database;
};

} // namespace Canasta
