#pragma once
// Weak references to scene objects and components. A destroyed thing reads as
// absent through every stored Ref at once, although its memory lives on until the
// end of the frame; game code keeps Refs, never raw pointers, across frames.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

struct LifeToken {
    bool alive = true;
    uint32_t sequenceStops = 0;  // sequences started before the last stop-all are over
};

// Base of everything a Ref can point at.
class Lifetime {
public:
    Lifetime() : life_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) : life_(std::make_shared<LifeToken>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    // Read from the object itself: passes over thousands of objects then need
    // not reach each token as well.
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Token() const { return life_; }

protected:
    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }

private:
    std::shared_ptr<LifeToken> life_;
    bool alive_ = true;  // the token's flag, which Refs read once the object is gone
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Lifetime*>(p)->Token();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { token_.reset(); ptr_ = nullptr; }
    // Asks for the life token and the target ahead of a read; harmless for
    // one gone, since a prefetch never faults.
    [[gnu::always_inline]] void Prefetch() const {
        __builtin_prefetch(token_.get());
        const auto at = reinterpret_cast<uintptr_t>(ptr_);
        for (uintptr_t line = at; line < at + sizeof(T); line += 64) __builtin_prefetch(reinterpret_cast<void*>(line));
        __builtin_prefetch(reinterpret_cast<void*>(at + sizeof(T) - 1));
    }

    // Identity of what was referenced, alive or not.
    bool Is(const T* p) const { return p && ptr_ == p && token_ && token_->alive; }
    // Asks for the token and the referenced thing ahead of a walk over many Refs.
    void PrefetchTarget() const {
        __builtin_prefetch(token_.get());
        __builtin_prefetch(ptr_);
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class U> friend class Ref;
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

// Cast a Ref to a derived type; absent when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace engine
