#include "units/ring_blast.h"

namespace units {

void RingBlast(engine::Scene&, const RingBlastSpec&) {}

}  // namespace units
