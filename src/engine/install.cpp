#include "engine/install.h"

namespace rq {

// Systems of one phase run in the order in which they are installed here.
void InstallEngine() {}

}  // namespace rq
