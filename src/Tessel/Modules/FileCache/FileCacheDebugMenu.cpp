#include "Tessel/Modules/FileCache/FileCacheDebugMenu.h"

#include "Tessel/Modules/FileCache/FileCache.h"
#include "Tessel/Utilities/UiUtilities.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;
using namespace UiUtilities;

Engine::Action OnCache(void (FileCache::*operation)())
{
    return [operation] {
        if (FileCache* cache = FileCache::Instance())
            (cache->*operation)();
    };
}

std::string Status()
{
    const FileCache* cache = FileCache::Instance();
    if (!cache)
        return ToYellow("FileCache is NULL");
    if (!cache->IsReady())
        return ToYellow("FileCache is NOT Ready");

    std::string text;
    AppendValue(text, "Items ", cache->Items().size());
    text += '\n';
    for (const FileCache::Item& item : cache->Items())
    {
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(cache->GetExpiresIn(item)).count();
        AppendValue(text, "File", item.File);
        AppendDate(text, "Last Modified Date", item.LastModifiedDate);
        text +=
            fmt::format("Expires in {0} seconds\n\n", seconds > 0 ? ToColoredString(seconds) : Bold(ToRed("EXPIRED")));
    }
    return ToGray(text);
}

} // namespace

void FileCacheDebugMenu::Start()
{
    AddButton("Clear", "Clear", OnCache(&FileCache::Clear));
    AddButton("Delete Expired Items", "DeleteExpiredItems", OnCache(&FileCache::DeleteExpiredItems));
    AddLongText("", Status);
}

} // namespace Tessel
