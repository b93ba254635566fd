#pragma once
// The coroutine types the routines are built on. A standard library without <coroutine> (the
// web build's) still has the compiler's earlier coroutine support under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace vurble {
template <class P = void>
using coroutine_handle = std::coroutine_handle<P>;
using suspend_always = std::suspend_always;
using suspend_never = std::suspend_never;
}  // namespace vurble
#else
#include <experimental/coroutine>
namespace vurble {
template <class P = void>
using coroutine_handle = std::experimental::coroutine_handle<P>;
using suspend_always = std::experimental::suspend_always;
using suspend_never = std::experimental::suspend_never;
}  // namespace vurble
#endif
