// The pH and total alkalinity of a stream column from its carbonate, at its temperature and ionic
// strength: the one rule by which every stream of the tables, and a stream a view mixes from them, gets
// its pH.
#pragma once

#include "app/engine/columns.h"
#include "platform/base/checked.h"

namespace app::engine {

struct StreamAcidity {
    platform::Calc pH;
    platform::Calc alkalinity; // mg/L as CaCO3
};

// Not formed (failed) when the carbonic constants or the pH cannot be.
StreamAcidity streamAcidity(const Column& c);

} // namespace app::engine
