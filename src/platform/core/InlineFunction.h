#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature, std::size_t Size>
class InlineFunction;

/// A callable that lives inside the holder, never on the heap, for work that is handed over every frame. What it holds
/// must fit in `Size` bytes, which the compiler checks. It can be moved, not copied.
template <class Result, class... Parameters, std::size_t Size>
class InlineFunction<Result(Parameters...), Size> {
public:
    InlineFunction() = default;
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, InlineFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<Callable>&, Parameters...>)
        InlineFunction(Callable&& callable) {
        using Held = std::decay_t<Callable>;
        static_assert(sizeof(Held) <= Size, "the callable does not fit: capture less or give the holder more room");
        static_assert(alignof(Held) <= alignof(std::max_align_t));
        // Moving the holder cannot fail, so neither may moving what it holds.
        static_assert(std::is_nothrow_move_constructible_v<Held>, "the callable must move without throwing");
        ::new (static_cast<void*>(m_Room)) Held(std::forward<Callable>(callable));
        m_Kind = &kKindOf<Held>;
    }
    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Clear();
            TakeFrom(other);
        }
        return *this;
    }
    ~InlineFunction() { Clear(); }

    explicit operator bool() const { return m_Kind != nullptr; }
    Result operator()(Parameters... parameters) {
        return m_Kind->Call(m_Room, std::forward<Parameters>(parameters)...);
    }

private:
    struct Kind {
        Result (*Call)(void* held, Parameters&&... parameters);
        void (*MoveTo)(void* from, void* to);
        void (*Destroy)(void* held);
    };

    template <class Held>
    static constexpr Kind kKindOf{
        .Call = [](void* held, Parameters&&... parameters) -> Result {
            return (*static_cast<Held*>(held))(std::forward<Parameters>(parameters)...);
        },
        .MoveTo = [](void* from, void* to) { ::new (to) Held(std::move(*static_cast<Held*>(from))); },
        .Destroy = [](void* held) { static_cast<Held*>(held)->~Held(); },
    };

    void TakeFrom(InlineFunction& other) {
        if (!other.m_Kind) return;
        other.m_Kind->MoveTo(other.m_Room, m_Room);
        m_Kind = std::exchange(other.m_Kind, nullptr);
        m_Kind->Destroy(other.m_Room);
    }
    void Clear() {
        if (m_Kind) std::exchange(m_Kind, nullptr)->Destroy(m_Room);
    }

    alignas(std::max_align_t) std::byte m_Room[Size];
    const Kind* m_Kind = nullptr;
};

}  // namespace platform
