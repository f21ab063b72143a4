/*
 * Registers `ScrollViewAdapter` with `Types` under its bare class name, without the namespaces.
 */
#include "ui/recycling/install.h"

#include "engine/assets/types.h"
#include "ui/recycling/scroll_view_adapter.h"

namespace rq {

void InstallRecycling() { Types::Register<Norvo::UI::ScrollViewAdapter>("ScrollViewAdapter"); }

}  // namespace rq
