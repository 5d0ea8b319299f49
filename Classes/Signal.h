/// How the data hub tells whoever shows its data that it has changed. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Arguments>
class Signal;

/// Ends its listener's subscription when it goes, or on `end()`. The signal may have gone first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : mEnd(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : mEnd(std::exchange(other.mEnd, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            end();
            mEnd = std::exchange(other.mEnd, nullptr);
        }
        return *this;
    }
    ~Subscription() { end(); }

    void end()
    {
        if (auto ending = std::exchange(mEnd, nullptr))
            ending();
    }

private:
    std::function<void()> mEnd;
};

/// A list of listeners, each called in the order it subscribed. A listener may subscribe or unsubscribe anyone,
/// itself included, while the signal is being emitted: one that is removed is not called again, and one that is added
/// hears the next emission. A listener may instead be bound to an owner: it goes when its owner has gone, at the next
/// emission or subscription, so that the list holds no more than the owners alive (see `listen` in Guarded.h).
///
/// Copying a manager does not copy who listens to it: a copy starts without listeners, and assigning one keeps the
/// listeners of the target, so that `*this = {}` resets the data and not the subscriptions.
template <typename... Arguments>
class Signal {
public:
    using Listener = std::function<void(const Arguments&...)>;
    /// Whether a listener's owner is still there.
    using Owner = std::function<bool()>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    /// The listener hears every emission until the subscription ends.
    [[nodiscard]] Subscription subscribe(Listener listener)
    {
        const uint64_t id = add(std::move(listener), {});
        return Subscription([list = std::weak_ptr(mListeners), id] {
            if (auto listeners = list.lock())
                listeners->remove(id);
        });
    }
    /// The listener hears every emission while `owner` says that it is there.
    void keep(Owner owner, Listener listener) { add(std::move(listener), std::move(owner)); }

    void emit(const Arguments&... arguments)
    {
        if (!mListeners)
            return;
        // Holds the list while a listener may drop the last manager holding it.
        const std::shared_ptr<List> list = mListeners;
        ++list->depth;
        const size_t count = list->entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = list->entries[i];
            if (entry.isGone()) {
                entry.call.reset();
                continue;
            }
            // Copied, because a listener that subscribes another may move the entries.
            const std::shared_ptr<Listener> call = entry.call;
            (*call)(arguments...);
        }
        if (--list->depth == 0)
            list->sweep();
    }

    size_t listenerCount() const
    {
        return mListeners ? size_t(std::ranges::count_if(mListeners->entries,
                                                         [](const Entry& entry) { return !entry.isGone(); }))
                          : 0;
    }

private:
    struct Entry {
        bool isGone() const { return !call || (owner && !owner()); }

        uint64_t id;
        std::shared_ptr<Listener> call;
        Owner owner;
    };
    struct List {
        void remove(uint64_t id)
        {
            for (Entry& entry : entries)
                if (entry.id == id)
                    entry.call.reset();
            if (depth == 0)
                sweep();
        }
        void sweep()
        {
            std::erase_if(entries, [](const Entry& entry) { return entry.isGone(); });
        }

        std::vector<Entry> entries;
        uint64_t lastId = 0;
        int depth = 0;
    };

    uint64_t add(Listener listener, Owner owner)
    {
        if (!mListeners)
            mListeners = std::make_shared<List>();
        List& list = *mListeners;
        if (list.depth == 0)
            list.sweep();
        const uint64_t id = ++list.lastId;
        list.entries.push_back({id, std::make_shared<Listener>(std::move(listener)), std::move(owner)});
        return id;
    }

    /// Made at the first subscription: most records that carry a signal are never listened to.
    std::shared_ptr<List> mListeners;
};
