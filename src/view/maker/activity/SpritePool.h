#pragma once

#include "platform/core/Scheduler.h"

namespace dorplet {

/// The app's one stock of ready-made items of a class. The item given back last comes out first, and an empty pool
/// makes a new one.
template <class Item>
class SpritePool {
public:
    static std::shared_ptr<Item> getItem() {
        Stock& held = stock();
        if (held.items.empty())
            return held.make();
        std::shared_ptr<Item> item = std::move(held.items.back());
        held.items.pop_back();
        return item;
    }

    static void disposeSprite(std::shared_ptr<Item> item) {
        item->recycle();
        stock().items.push_back(std::move(item));
    }

protected:
    /// Replaces the pool with new items, all made from `arguments`, which must outlive its use.
    template <class... Arguments>
    static void fill(int size, Arguments&... arguments) {
        Stock& held = stock();
        held.make = [&arguments...] { return std::make_shared<Item>(arguments...); };
        held.items.resize(size);
        std::ranges::generate(held.items, held.make);
    }

private:
    struct Stock {
        std::function<std::shared_ptr<Item>()> make;
        std::vector<std::shared_ptr<Item>> items;
    };

    static Stock& stock() { return Scheduler::current().attached<Stock>(); }
};

} // namespace dorplet
