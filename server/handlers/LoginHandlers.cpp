#include "server/handlers/Handlers.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/Nickname.h"
#include "server/hall/Hall.h"
#include "server/storage/Secrets.h"
#include "server/tables/Rewards.h"

namespace server {
namespace {

constexpr size_t kShortestWord = 6;
constexpr size_t kLongestWord = 18;
constexpr int64_t kAccountsPerDevice = 20;
constexpr int kWrongPasswordsPerConnection = 10;
constexpr uint32_t kAvatarsForAll = 2;

constexpr Text kLoggedInElsewhere{"Your account has logged in on another device.", "您的账号已在其他设备登录。"};

bool isValidWord(std::string_view word)
{
    return word.size() >= kShortestWord && word.size() <= kLongestWord &&
           std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c); });
}

/// A player who was refused may try again within the time left: a connection that fails to log in must not keep a
/// place by failing.
void refuseLogin(Player& player, uint8_t result)
{
    player.answer<res_role_login>(result);
}

/// A registered player goes by the name they chose, where it fits a nickname and nobody else goes by it; every other
/// player by a numbered name until they choose one.
std::string nicknameOf(Player& player, const Login& login, const Account& account)
{
    const std::string& chosen = login.name;
    if (login.kind == LoginKind::Own && Nickname::width(chosen) <= Nickname::kMostWidth &&
        !player.hall().storage().nicknames().isTaken(chosen, account.id))
        return chosen;
    return Nicknames::numbered(account.id, *player.edition);
}

/// Registrations whose passwords are being hashed count as made: an address one short of its allowance would
/// otherwise have a password hashed on each of its connections at once.
bool hasMadeEnoughAccounts(Player& player, const std::string& deviceId)
{
    Hall& hall = player.hall();
    const int made = hall.newAccounts().count(player.address()) + hall.registrationsUnderway(player.address());
    return hall.storage().countAccountsOf(secrets::digest(deviceId)) >= kAccountsPerDevice ||
           made >= hall.limits().accountsPerAddress;
}

/// False when the device, or the address, has made too many accounts.
bool createAccount(Player& player, Login& login, const std::string& deviceId)
{
    if (hasMadeEnoughAccounts(player, deviceId))
        return false;
    Hall& hall = player.hall();
    Storage& storage = hall.storage();
    const std::string device = secrets::digest(deviceId);
    hall.newAccounts().note(player.address());

    Account account = storage.createAccount(device, velk::Clock::wallSeconds());
    account.nickname = nicknameOf(player, login, account);
    account.avatarId = account.id % kAvatarsForAll;
    account.score = tables::kStartingScore;
    storage.save(account);

    login.playerId = account.id;
    storage.setLogin(login);
    return true;
}

/// An account is played from one connection at a time; the newer one wins.
void displace(Player& earlier)
{
    ntf_interrupt_client notice;
    notice.kind = ntf_interrupt_client::kOffersRestart;
    notice.text = kLoggedInElsewhere.in(*earlier.edition);
    earlier.send(notice);
    earlier.close("it has logged in again");
    // Now, since leaving may still change the account.
    earlier.leaveRoom();
}

void admit(Player& player, const Login& login, const std::string& deviceId)
{
    if (Player* earlier = player.hall().findOnline(login.playerId))
        displace(*earlier);
    player.logIn(player.hall().storage().findAccount(login.playerId).value(), login.kind);
    player.deviceId = deviceId;

    res_role_login reply;
    reply.accountKind = uint8_t(login.kind);
    reply.playerId = player.id();
    reply.nickname = player.account().nickname;
    player.send(reply);
}

/// There is no store to check a token with, so the whole proof is the account's key, and a new proof a new account.
void logInWithProof(Player& player, LoginKind kind, const std::vector<std::string>& proof, const std::string& deviceId)
{
    if (!player.edition)
        return refuseLogin(player, res_role_login::kVersionError);

    std::string joined;
    for (const std::string& line : proof)
        joined += line + '\n';
    if (deviceId.empty() || joined.size() == proof.size())
        return refuseLogin(player, res_role_login::kWrongLength);

    const std::string name = secrets::digest(joined);
    Login login = player.hall().storage().findLogin(kind, name).value_or(Login{kind, name});
    if (login.playerId == 0 && !createAccount(player, login, deviceId))
        return refuseLogin(player, res_role_login::kTooManyAccounts);
    admit(player, login, deviceId);
}

void verifyVersion(Player& player, const req_verify_version& request)
{
    player.edition.reset();
    for (const Edition edition : {Edition::Overseas, Edition::Domestic}) {
        for (const SignInCycle cycle : {SignInCycle::Week, SignInCycle::Month}) {
            if (request.version == versionOf(edition, cycle) && !player.hall().controls().refuseVersion) {
                player.edition = edition;
                player.signInCycle = cycle;
            }
        }
    }
    player.answer<res_verify_version>(player.edition ? kResultOk : kRefused);
}

void touristLogin(Player& player, const req_tourist_login& request)
{
    logInWithProof(player, LoginKind::Tourist, {request.deviceId}, request.deviceId);
}

void singleLineLogin(Player& player, const req_xy_login& request)
{
    logInWithProof(player, LoginKind::Channel, {request.account}, request.deviceId);
}

void partnerLogin(Player& player, const req_pendra_login& request)
{
    logInWithProof(player, LoginKind::Channel, {request.account, request.token}, request.deviceId);
}

void aggregatorLogin(Player& player, const req_yijie_login& request)
{
    logInWithProof(player, LoginKind::Channel, {request.channelId, request.channelUserId, request.token},
                   request.deviceId);
}

void commonLogin(Player& player, const req_common_login& request)
{
    logInWithProof(player, LoginKind::Channel, request.lines, request.deviceId);
}

/// The password may have changed, or the player logged in by another road, while it was checked.
void endOwnLogin(Player& player, const req_raw_login& request, const std::string& checkedHash, bool matches)
{
    if (player.isLoggedIn())
        return player.close("it logged in twice at once");
    const std::optional<Login> login = player.hall().storage().findLogin(LoginKind::Own, request.account);
    if (matches && login && login->passwordHash == checkedHash)
        return admit(player, *login, request.deviceId);

    refuseLogin(player, res_role_login::kWrongCredentials);
    if (++player.wrongPasswords >= kWrongPasswordsPerConnection)
        player.close("too many wrong passwords");
}

void ownLogin(Player& player, const req_raw_login& request)
{
    if (!player.edition)
        return refuseLogin(player, res_role_login::kVersionError);
    if (!isValidWord(request.account) || !isValidWord(request.password))
        return refuseLogin(player, res_role_login::kWrongLength);

    // An unknown name is checked as long as a known one, and counts as a wrong password.
    const std::optional<Login> login = player.hall().storage().findLogin(LoginKind::Own, request.account);
    const std::string hash = login ? login->passwordHash : "";
    player.hall().passwords().verify(player, hash, request.password, [request, hash](Player& player, bool matches) {
        endOwnLogin(player, request, hash, matches);
    });
}

uint8_t registrationRefusal(Player& player, const req_rawreg& request)
{
    if (!player.edition)
        return kRefused;
    if (!isValidWord(request.account) || !isValidWord(request.password) || request.deviceId.empty())
        return res_rawreg::kWrongLength;
    if (player.hall().storage().findLogin(LoginKind::Own, request.account))
        return res_rawreg::kAccountExists;
    // Before the password is hashed: a crowd of addresses past their accounts would otherwise still take the threads
    // that check the players' passwords.
    if (hasMadeEnoughAccounts(player, request.deviceId))
        return res_rawreg::kTooManyAccounts;
    return kResultOk;
}

void answerRegistration(Player& player, uint8_t result)
{
    // The client logs in only when the player has read that it succeeded. So few accounts may be made that this keeps
    // no place for long.
    if (result == kResultOk)
        player.loginDeadline = velk::Clock::steady() + player.hall().limits().loginTime;
    player.answer<res_rawreg>(result);
}

/// The name may have been taken while the password was hashed.
void endRegistration(Player& player, const req_rawreg& request, const std::string& hash)
{
    player.registering = false;
    uint8_t result = registrationRefusal(player, request);
    if (result == kResultOk && hash.empty())
        result = kRefused;
    Login login{LoginKind::Own, request.account, hash};
    if (result == kResultOk && !createAccount(player, login, request.deviceId))
        result = res_rawreg::kTooManyAccounts;
    answerRegistration(player, result);
}

void registerAccount(Player& player, const req_rawreg& request)
{
    if (const uint8_t refusal = registrationRefusal(player, request); refusal != kResultOk)
        return answerRegistration(player, refusal);
    player.registering = true;
    player.hall().passwords().hash(player, request.password, [request](Player& player, const std::string& hash) {
        endRegistration(player, request, hash);
    });
}

uint8_t bindingRefusal(Player& player, const req_bind_tourist& request)
{
    if (player.loginKind != LoginKind::Tourist)
        return kRefused;
    if (!isValidWord(request.account) || !isValidWord(request.password))
        return res_bind_tourist::kWrongLength;
    if (player.hall().storage().findLogin(LoginKind::Own, request.account))
        return res_bind_tourist::kAccountExists;
    return kResultOk;
}

void endBinding(Player& player, const req_bind_tourist& request, const std::string& hash)
{
    uint8_t result = bindingRefusal(player, request);
    if (result == kResultOk && hash.empty())
        result = kRefused;
    if (result == kResultOk) {
        player.hall().storage().setLogin({LoginKind::Own, request.account, hash, player.id()});
        player.loginKind = LoginKind::Own;
    }
    player.answer<res_bind_tourist>(result);
}

void bindTourist(Player& player, const req_bind_tourist& request)
{
    if (const uint8_t refusal = bindingRefusal(player, request); refusal != kResultOk)
        return player.answer<res_bind_tourist>(refusal);
    player.hall().passwords().hash(player, request.password, [request](Player& player, const std::string& hash) {
        endBinding(player, request, hash);
    });
}

void heartbeat(Player& player, const req_heartbeat&)
{
    res_heartbeat reply;
    player.send(reply);
}

} // namespace

void addLoginHandlers(Handlers& handlers)
{
    using enum Handlers::When;
    handlers.add(heartbeat, Always);
    handlers.add(verifyVersion, BeforeLogin);
    handlers.add(registerAccount, BeforeLogin);
    handlers.add(touristLogin, BeforeLogin);
    handlers.add(ownLogin, BeforeLogin);
    handlers.add(singleLineLogin, BeforeLogin);
    handlers.add(partnerLogin, BeforeLogin);
    handlers.add(aggregatorLogin, BeforeLogin);
    handlers.add(commonLogin, BeforeLogin);
    handlers.add(bindTourist);
}

} // namespace server
