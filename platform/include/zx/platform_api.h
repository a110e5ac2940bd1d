// Export marker of libzxplatform. The library is built with hidden default
// visibility; only what carries ZX_PLATFORM_API is part of its ABI.
#pragma once

#if defined(ZX_PLATFORM_BUILDING)
#define ZX_PLATFORM_API __attribute__((visibility("default")))
#else
#define ZX_PLATFORM_API
#endif
