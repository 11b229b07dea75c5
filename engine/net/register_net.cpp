/*
 * Makes NetworkView known to the type registry under its registered name.
 */
#include "engine/net/register_net.h"

#include "engine/net/network_view.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterNetTypes(TypeRegistry& r) { r.Register<net::NetworkView>("NetworkView"); }

}  // namespace engine
