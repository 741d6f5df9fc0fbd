#include "support/Fakes.h"

#include "engine/Runtime.h"

namespace Testing
{

void FakeWeb::Get(const std::string& url, Engine::Duration, std::function<void(Engine::HttpResponse)> done)
{
    Requests.push_back(url);
    const auto page = Pages.find(url);
    Engine::Runtime::Current().Post(
        std::bind_front(done, page != Pages.end() ? page->second : Engine::HttpResponse{404, "Not Found"}));
}

} // namespace Testing
