// Runs a function when the scope ends, however it ends.
#pragma once

#include <utility>

namespace zx::table {

template <class F> class TScopeExit {
public:
    explicit TScopeExit(F f)
        : FFunc(std::move(f))
    {
    }
    ~TScopeExit() { FFunc(); }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    F FFunc;
};

} // namespace zx::table
