#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace Detail {

/// Any pointer to a member, kept as bytes so that it can be stored and compared without its type.
struct MemberBits {
    MemberBits() = default;
    template <class Member>
    explicit MemberBits(Member member) {
        static_assert(sizeof member <= sizeof words);
        std::memcpy(words.data(), &member, sizeof member);
    }

    template <class Member>
    Member As() const {
        Member member;
        std::memcpy(&member, words.data(), sizeof member);
        return member;
    }

    bool operator==(const MemberBits&) const = default;

    std::array<std::uintptr_t, 2> words{};
};

/// A method or closure with the object that owns it, less its signature.
struct Handler {
    bool IsAlive() const { return invoke && (owner == ObjectId{} || owner.IsAlive()); }
    bool operator==(const Handler& other) const {
        return owner == other.owner && target == other.target && method == other.method;
    }

    void (*invoke)() = nullptr;
    ObjectId owner;
    void* target = nullptr;
    MemberBits method;
    std::shared_ptr<void> closure;
};

/// The list is replaced, never changed, so that a raise in progress keeps its snapshot without copying it.
class HandlerList {
public:
    /// Takes out every handler of that owner.
    void RemoveAll(const Object* owner);
    void Clear() { handlers.reset(); }
    /// Whether anyone listens.
    explicit operator bool() const;

protected:
    void Append(Handler handler);
    void RemoveLast(const Handler& handler);

    std::shared_ptr<const std::vector<Handler>> handlers;
};

}  // namespace Detail

template <class Signature>
class Callback;

/// One function to call later: `{this, &Door::Open}`, `{this, [this] { ... }}`, or a closure that needs no owner.
/// It is false when it is empty or its owner is destroyed, and calling it then does nothing.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) {
        Bind(owner, method);
        if constexpr (std::derived_from<Owner, Object>) handler.owner = owner->GetObjectId();
    }

    template <class Closure>
        requires std::is_invocable_r_v<Result, Closure&, Args...> && std::is_class_v<Closure>
    Callback(const Object* owner, Closure closure) {
        handler.closure = std::shared_ptr<void>(new Closure(std::move(closure)));
        handler.target = handler.closure.get();
        if (owner) handler.owner = owner->GetObjectId();
        SetInvoker([](const Detail::Handler& self, Args... arguments) {
            return static_cast<Result>((*static_cast<Closure*>(self.target))(std::forward<Args>(arguments)...));
        });
    }

    template <class Closure>
        requires(!std::same_as<Closure, Callback> && std::is_invocable_r_v<Result, Closure&, Args...>)
    Callback(Closure closure) : Callback(static_cast<const Object*>(nullptr), std::move(closure)) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    Result operator()(Args... arguments) const {
        if (!handler.IsAlive()) return Result();
        // The call may assign to this very callback.
        const Detail::Handler running = handler;
        return Invoke(running, std::forward<Args>(arguments)...);
    }

    explicit operator bool() const { return handler.IsAlive(); }
    bool operator==(const Callback&) const = default;

private:
    template <class, class...>
    friend class Query;

    using Invoker = Result (*)(const Detail::Handler&, Args...);

    static Result Invoke(const Detail::Handler& handler, Args... arguments) {
        return reinterpret_cast<Invoker>(handler.invoke)(handler, std::forward<Args>(arguments)...);
    }

    template <class Class, class Function>
    void Bind(std::type_identity_t<Class>* object, Function Class::* method) {
        handler.target = object;
        handler.method = Detail::MemberBits(method);
        SetInvoker([](const Detail::Handler& self, Args... arguments) {
            const auto bound = self.method.As<Function Class::*>();
            return static_cast<Result>((static_cast<Class*>(self.target)->*bound)(std::forward<Args>(arguments)...));
        });
    }

    void SetInvoker(Invoker invoker) { handler.invoke = reinterpret_cast<void (*)()>(invoker); }

    Detail::Handler handler;
};

/// An event whose handlers answer. The last answer counts; with nobody listening it is a default value.
///
/// Handlers run in order of subscription, over the list as it stood when the raise began. Those of destroyed owners
/// are skipped. An exception skips the rest and reaches the raiser.
template <class Result, class... Args>
class Query : public Detail::HandlerList {
public:
    using Handler = Callback<Result(Args...)>;

    /// The same handler may be added more than once.
    void Add(Handler callback) { Append(std::move(callback.handler)); }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Replaces all handlers.
    void Set(Handler callback) {
        Clear();
        Add(std::move(callback));
    }
    template <class Owner, class Function>
    void Set(const Owner& owner, Function function) {
        Set(Handler(owner, std::move(function)));
    }

    /// Takes out one subscription, the latest.
    void Remove(const Handler& callback) { RemoveLast(callback.handler); }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Handler(owner, method));
    }

    Result operator()(Args... arguments) const {
        [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, bool, Result> answer{};
        if (const auto snapshot = handlers) {
            for (const Detail::Handler& handler : *snapshot) {
                if (!handler.IsAlive()) continue;
                if constexpr (std::is_void_v<Result>) {
                    Handler::Invoke(handler, arguments...);
                } else {
                    answer = Handler::Invoke(handler, arguments...);
                }
            }
        }
        return static_cast<Result>(answer);
    }
};

/// `OnOpened.Add(this, &Guard::Alert)` subscribes; `OnOpened(door)` raises.
template <class... Args>
using Event = Query<void, Args...>;
