/*
 * Holds the one presenter in use; without one, current returns a plain PlatformPresenter whose
 * dialogs do nothing.
 */
#include "platform/PlatformPresenter.h"

#include "base/Lifetime.h"

namespace simmer {

namespace {

PlatformPresenter* installed = nullptr;

} // namespace

PlatformPresenter::~PlatformPresenter()
{
    // Destroying a presenter that has since been replaced must leave its successor installed.
    if (installed == this)
        installed = nullptr;
}

PlatformPresenter& PlatformPresenter::current()
{
    return installed ? *installed : immortal<PlatformPresenter>();
}

void PlatformPresenter::install(PlatformPresenter* presenter)
{
    installed = presenter;
}

} // namespace simmer
