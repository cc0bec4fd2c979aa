/*
 * Registers the mark component with the engine, adding no behaviour here.
 */
#include "roster/organisation/Abrevo/Abrevo标记.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Abrevo标记);
