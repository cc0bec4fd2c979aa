#pragma once
// The plain test fighter moved to the shared test support; this name still reaches it.
#include "tests/support/TestFighter.h"
