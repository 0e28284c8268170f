/*
 * Gives access to the presenter in use, with a plain `ModelPresenter` standing in while none is
 * installed.
 */
#include "model/ModelPresenter.h"

#include "base/Lifetime.h"

namespace simmer {
namespace {

ModelPresenter* installed = nullptr;

} // namespace

ModelPresenter& ModelPresenter::current()
{
    return installed ? *installed : immortal<ModelPresenter>();
}

void ModelPresenter::install(ModelPresenter* presenter)
{
    installed = presenter;
}

} // namespace simmer
