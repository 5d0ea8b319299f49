/// What a room list asks of its game's rooms, for the lists whose rooms are the records of one game of the data hub.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace CasinoCards {

/// Makes the card of room `index` of `game()` as an `Item`, seen by the list as a `Card`.
template <class Card, class Item, class Game>
std::function<Card*(int index, std::function<void()> onPress)> of(Game& (*game)())
{
    return [game](int index, std::function<void()> onPress) -> Card* {
        return new Item(index, &game().rooms[size_t(index)], std::move(onPress));
    };
}

template <class Game>
std::function<size_t()> roomCount(Game& (*game)())
{
    return [game] { return game().rooms.size(); };
}

template <class Game>
std::function<const std::vector<int>()> roomIds(Game& (*game)())
{
    return [game] {
        std::vector<int> ids;
        for (const auto& room : game().rooms)
            ids.push_back(room.roomId);
        return ids;
    };
}

} // namespace CasinoCards
