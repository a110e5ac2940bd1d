// The heap keeps what large, short-lived things freed (a closed window's
// pictures, a parsed card deck) as free pages of its own, resident for the
// rest of the run; this gives them back to the system.
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zx::table {

inline void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace zx::table
