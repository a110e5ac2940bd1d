// The COM layer in one include: types, automation data, interfaces, runtime,
// owning wrappers, server helpers, descriptions and registration.
#pragma once

#include <zx/com/automation.h>
#include <zx/com/dispatchcall.h>
#include <zx/com/interfaces.h>
#include <zx/com/ptr.h>
#include <zx/com/registration.h>
#include <zx/com/runtime.h>
#include <zx/com/server.h>
#include <zx/com/typedesc.h>
#include <zx/com/types.h>
