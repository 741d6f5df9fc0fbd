#include "app/QaPageTable.h"

namespace Canasta
{

using namespace Tessel;

std::vector<DebugPageType> QaPages()
{
    return {
        DebugPageType::Of<ExternalPage>(),
    };
}

} // namespace Canasta
