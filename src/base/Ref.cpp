#include "base/Ref.h"

#include <limits>
#include <vector>

namespace simmer {
namespace {

struct FrameObjects {
    std::vector<Ref<Counted>> held;
};

} // namespace

void Counted::release()
{
    if (--references_ > 0)
        return;
    // A destructor may take a passing handle to its own object; that must not destroy it a second time.
    references_ = std::numeric_limits<int>::max() / 2;
    expire();
    delete this;
}

void keepForFrame(Ref<Counted> object)
{
    immortal<FrameObjects>().held.push_back(std::move(object));
}

void releaseFrameObjects()
{
    auto& held = immortal<FrameObjects>().held;
    while (!held.empty()) {
        auto leaving = std::exchange(held, {});
        for (auto& object : leaving)
            object = nullptr;
    }
}

} // namespace simmer
