/*
 * Looks up and edits both lists by uid; removals emit nothing, so their caller must emit changed.
 */
#include "Data/FriendsMng.h"

#include "Data/Lookup.h"

bool FriendsMng::isMyFriend(uint32_t uid) const
{
    return findFirst(friends, uid, &FriendData::uid) != nullptr;
}

void FriendsMng::removeMyFriend(uint32_t uid)
{
    eraseFirst(friends, uid, &FriendData::uid);
}

bool FriendsMng::hasAppl(uint32_t uid) const
{
    return findFirst(requests, uid) != nullptr;
}

void FriendsMng::removeAppl(uint32_t uid)
{
    eraseFirst(requests, uid);
}

void FriendsMng::addMark(int mark)
{
    // Marks add up: 1 and then 2 give 3. A repeated mark still emits.
    marks |= mark;
    changed.emit();
}

void FriendsMng::clearMarks()
{
    marks = 0;
    changed.emit();
}
