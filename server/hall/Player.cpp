/*
 * Gathers what a connection is to be told while a transaction runs, and lets it out only when the
 * hall flushes the player. Sending and saving mark the player as touched. If the changes could not
 * be stored, abandonIfTouched drops the waiting frames of a touched player, and the flush then
 * only closes the connection.
 */
#include "server/hall/Player.h"

#include "Protocol/Frame.h"
#include "Protocol/PlayerMessages.h"
#include "server/games/Room.h"
#include "server/hall/Hall.h"
#include "velk/Exception.h"
#include "velk/Format.h"
#include "velk/Log.h"

#include <utility>

namespace server {

Player::Player(Hall& hall, ConnectionId connection, std::string address)
    : loginDeadline(velk::Clock::steady() + hall.limits().loginTime), mHall(hall), mConnection(connection),
      mAddress(std::move(address))
{}

void Player::send(ExternalMessageBase& message)
{
    if (mClosing)
        return;
    std::array<uint8_t, kMaxFrameSize> frame;
    const size_t length = encodeFrame(message, frame);
    if (length == 0)
        throw velk::Exception(velk::format("message %d does not fit a frame", message.messageId()));
    mOutbox.emplace_back(frame.begin(), frame.begin() + length);
    touch();
}

void Player::close(const char* reason)
{
    if (!std::exchange(mClosing, true))
        velk::Log::Verbose(kLogTag, "closing the connection of player %u: %s", id(), reason);
}

void Player::logIn(Account account, LoginKind kind)
{
    mAccount = std::move(account);
    // An account that logs in without a known edition keeps counting in the currency that it came
    // with.
    loginKind = kind;
    // The VIP bar and table speak the edition's currency.
    if (edition)
        mAccount.countVipExpIn(*edition);
}

void Player::save()
{
    touch();
    if (!mAbandoned)
        mHall.storage().save(mAccount);
}

int64_t Player::counter(Counter counter) const
{
    return mHall.storage().counter(id(), counter);
}

void Player::setCounter(Counter counter, int64_t value)
{
    mHall.storage().setCounter(id(), counter, value);
}

void Player::bookUnsettled(int64_t net)
{
    // With a score of 1000 and a net of 50, the account holds 1050 and is stored so, while
    // reportedScore still says 1000 until settle.
    mAccount.score += net;
    mUnsettled += net;
    save();
}

void Player::settle()
{
    // Cleared before the report, which would otherwise still leave the round's result out.
    mUnsettled = 0;
    reportScore(true);
}

void Player::reportScore(bool betsSettled)
{
    ntf_player_score_changed notice;
    notice.score = reportedScore();
    notice.betSettled = betsSettled;
    send(notice);
}

PlayerDetailInfo Player::detail() const
{
    PlayerDetailInfo detail = mAccount.detail();
    detail.card.score = reportedScore();
    return detail;
}

void Player::enterRoom(Room& room)
{
    mRoom = &room;
    room.enter(*this);
}

bool Player::isBusy() const
{
    if (mHall.passwords().isChecking(mConnection))
        return true;
    // No room means no stake. A room that answers with an empty stake makes the player busy, just
    // as a stake other than zero does.
    const std::optional<int64_t> stake = mRoom ? mRoom->stakeOf(*this) : 0;
    return !stake || *stake != 0;
}

void Player::leaveRoom()
{
    // Forgotten before the room is told, so that a second call does nothing.
    if (Room* room = std::exchange(mRoom, nullptr))
        room->leave(*this);
}

void Player::abandonIfTouched()
{
    if (!mTouched)
        return;
    mOutbox.clear();
    // From here on save writes nothing, so that leaving a room later cannot store the account
    // whose change failed.
    mAbandoned = true;
    close("a change could not be stored");
}

void Player::flush(Transport& transport, ConnectionId connection)
{
    // The frames go before the close, so that a player hears why it is sent away.
    for (const auto& frame : mOutbox)
        transport.send(connection, frame);
    mOutbox.clear();
    mTouched = false;
    if (mClosing)
        transport.close(connection);
}

} // namespace server
