#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace sugarvane {

/// Announces an event to its subscribers, at once and in the order in which they connected.
///
/// Every subscription has an owner and ends with it, so a listener may use its owner's `this`.
/// A listener may connect, disconnect and destroy freely: one that connects during an
/// announcement hears the next one, and one that disconnects hears no more of this one.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Connect(const Tracked& owner, Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner.IfLiving(); });
        slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
    }

    /// Connects a method of the owner: `button.onClick.Connect(*this, &Popup::Close)`.
    template <class Owner, class Base>
    void Connect(Owner& owner, void (Base::*method)(Arguments...)) {
        Connect(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    /// Ends all subscriptions of `owner`.
    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == &owner) slot->owner = {};
        }
    }

    void Emit(Arguments... arguments) const {
        const auto audience = slots_;
        for (const auto& slot : audience) {
            if (slot->owner.IfLiving()) slot->listener(arguments...);
        }
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace sugarvane
