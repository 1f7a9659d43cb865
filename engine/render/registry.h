#pragma once
// An unordered list of live components of one kind, with removal in constant
// time: each member keeps its own index. Drawing sorts what it needs anyway.
#include <vector>

#include "engine/prefetch.h"

namespace engine {

template <class T>
class Registry {
public:
    void Add(T& item) {
        if (item.registryIndex >= 0) return;
        item.registryIndex = static_cast<int>(items_.size());
        items_.push_back(&item);
    }
    void Remove(T& item) {
        const int i = item.registryIndex;
        if (i < 0 || i >= static_cast<int>(items_.size()) || items_[i] != &item) return;
        items_[i] = items_.back();
        items_[i]->registryIndex = i;
        items_.pop_back();
        item.registryIndex = -1;
        // Removals come in runs (a whole unit, a clear-all), each moving the
        // member then last, made long ago and cold: ask for one a few ahead.
        if (items_.size() > kAhead) PrefetchLines(&items_[items_.size() - 1 - kAhead]->registryIndex, 1);
    }
    const std::vector<T*>& Items() const { return items_; }

private:
    static constexpr size_t kAhead = 4;
    std::vector<T*> items_;
};

}  // namespace engine
