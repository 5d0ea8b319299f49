/// Searches that the managers share. Each looks at the first match only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>

/// The first element whose key (a member pointer or a function) has that value, or null.
template <class List, class Value, class Key = std::identity>
auto* findFirst(List& list, const Value& value, Key key = {})
{
    const auto found = std::ranges::find(list, value, key);
    return found != list.end() ? std::addressof(*found) : nullptr;
}

template <class List, class Value, class Key = std::identity>
void eraseFirst(List& list, const Value& value, Key key = {})
{
    if (const auto found = std::ranges::find(list, value, key); found != list.end())
        list.erase(found);
}

/// Overwrites the element that has the same key, or appends.
template <class List, class Key>
void replaceOrAppend(List& list, const typename List::value_type& element, Key key)
{
    if (auto* old = findFirst(list, std::invoke(key, element), key))
        *old = element;
    else
        list.push_back(element);
}

/// A map's value for that key, or null.
template <class Map>
auto* findValue(Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

template <class List>
bool hasIndex(const List& list, std::ptrdiff_t index)
{
    return index >= 0 && index < std::ssize(list);
}
