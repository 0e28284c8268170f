#pragma once

#include "protocol/messages/CatalogueKinds.h"
