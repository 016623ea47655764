#pragma once

#include <memory>

namespace platform {
namespace detail {

/// Keeps `instance` until `EndServices`, which first calls `forget`.
void KeepService(std::shared_ptr<void> instance, void (*forget)());

template <class T>
inline T* g_Service = nullptr;

template <class T>
[[gnu::noinline]] T& MakeService() {
    auto instance = std::make_shared<T>();
    g_Service<T> = instance.get();
    KeepService(std::move(instance), [] { g_Service<T> = nullptr; });
    return *g_Service<T>;
}

}  // namespace detail

/// The engine's one `T`, made on first use and destroyed with the engine. Whatever would otherwise be static state
/// lives here, so that every engine (and so every test) starts fresh.
template <class T>
T& Service() {
    return detail::g_Service<T> ? *detail::g_Service<T> : detail::MakeService<T>();
}

/// Destroys all services, the youngest first.
void EndServices();

}  // namespace platform
