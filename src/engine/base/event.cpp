/*
 * Edits handler lists by filtering the live entries into a fresh vector, changing that copy and
 * then swapping the shared pointer to it.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <iterator>

namespace Detail {
namespace {

/// Every change of a list also sheds the handlers of destroyed owners.
std::vector<Handler> LiveHandlers(const std::vector<Handler>* handlers) {
    std::vector<Handler> live;
    if (handlers) std::ranges::copy_if(*handlers, std::back_inserter(live), &Handler::IsAlive);
    return live;
}

}  // namespace

HandlerList::operator bool() const {
    // Dead handlers stay in the list until its next change, so a non-null pointer alone does not
    // mean that anyone listens.
    return handlers && std::ranges::any_of(*handlers, &Handler::IsAlive);
}

void HandlerList::Append(Handler handler) {
    std::vector<Handler> next = LiveHandlers(handlers.get());
    next.push_back(std::move(handler));
    handlers = std::make_shared<std::vector<Handler>>(std::move(next));
}

void HandlerList::RemoveLast(const Handler& handler) {
    std::vector<Handler> next = LiveHandlers(handlers.get());
    const auto last = std::find(next.rbegin(), next.rend(), handler);
    if (last == next.rend()) return;
    // base() of a reverse iterator lies one element past it, hence the extra step: in [a, b, a]
    // this erases index 2, the later a.
    next.erase(std::next(last).base());
    handlers = std::make_shared<std::vector<Handler>>(std::move(next));
}

void HandlerList::RemoveAll(const Object* owner) {
    std::vector<Handler> next = LiveHandlers(handlers.get());
    std::erase_if(next, [id = owner->GetObjectId()](const Handler& handler) { return handler.owner == id; });
    handlers = std::make_shared<std::vector<Handler>>(std::move(next));
}

}  // namespace Detail
