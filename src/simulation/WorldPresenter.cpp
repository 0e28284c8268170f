/*
 * Holds the presenter in force without owning it; while none is installed, a plain one answers and
 * does nothing.
 */
#include "simulation/WorldPresenter.h"

#include "base/Lifetime.h"

namespace simmer {

namespace {

WorldPresenter* installed = nullptr;

} // namespace

WorldPresenter& WorldPresenter::current()
{
    return installed ? *installed : immortal<WorldPresenter>();
}

void WorldPresenter::install(WorldPresenter* presenter)
{
    installed = presenter;
}

} // namespace simmer
