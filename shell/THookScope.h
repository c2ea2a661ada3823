#pragma once
// The lifetime of the routines one part plugs into others (std::function slots of the window, its
// tabs and pages): whatever is set or taken through the scope is emptied again when the scope
// goes, in the reverse order, so no slot keeps a routine that reaches into its setter after the
// setter is gone, and none can be forgotten at the setter's end.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class THookScope
{
public:
    THookScope() = default;
    ~THookScope()
    {
        Alive.reset();
        while (!Undo.empty()) {
            const std::function<void()> undo = std::move(Undo.back());
            Undo.pop_back();
            undo();
        }
    }
    THookScope(const THookScope&) = delete;
    THookScope& operator=(const THookScope&) = delete;

    // slot := hook, and empty again when the scope goes. The slot must outlive the scope.
    template <typename Signature, typename F> void Set(std::function<Signature>& slot, F&& hook)
    {
        slot = std::forward<F>(hook);
        OnExit([&slot] { slot = nullptr; });
    }

    // target (a set of slots, filled by whoever) becomes T{} again when the scope goes, keeping
    // only what keep takes over from it. The target must outlive the scope.
    template <typename T>
    void Own(T& target, std::type_identity_t<std::function<void(const T& from, T& to)>> keep = {})
    {
        OnExit([&target, keeping = std::move(keep)] {
            T empty{};
            if (keeping)
                keeping(target, empty);
            target = std::move(empty);
        });
    }

    // For a slot that may go before the scope: hook while the scope lives, afterwards a routine
    // that does nothing (and returns R's default).
    template <typename R, typename... Args, typename F>
    std::function<R(Args...)> Guarded(F&& hook) const
    {
        return [alive = std::weak_ptr<const bool>(Alive),
                call = std::forward<F>(hook)](Args... args) -> R {
            if (alive.expired())
                return R();
            return call(std::forward<Args>(args)...);
        };
    }

    // undo runs when the scope goes, before what was registered earlier.
    void OnExit(std::function<void()> undo) { Undo.push_back(std::move(undo)); }

private:
    std::shared_ptr<const bool> Alive = std::make_shared<const bool>(true);
    std::vector<std::function<void()>> Undo;
};
