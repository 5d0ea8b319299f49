#include "server/handlers/Handlers.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"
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

constexpr Text kNicknameStem{"Player", "玩家"};
constexpr Text kLoggedInElsewhere{"Your account has logged in on another device.", "您的账号已在其他设备登录。"};

bool isValidWord(std::string_view word)
{
    return word.size() >= kShortestWord && word.size() <= kLongestWord &&
           std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c); });
}

/// False when the device has too many accounts.
bool createAccount(Player& player, Login& login, const std::string& deviceId)
{
    Storage& storage = player.hall().storage();
    const std::string device = secrets::digest(deviceId);
    if (storage.countAccountsOf(device) >= kAccountsPerDevice)
        return false;

    Account account = storage.createAccount(device, velk::Clock::wallSeconds());
    account.nickname = kNicknameStem.in(*player.edition) + std::to_string(account.id - kFirstPlayerId + 1001);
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
        return player.answer<res_role_login>(res_role_login::kVersionError);

    std::string joined;
    for (const std::string& line : proof)
        joined += line + '\n';
    if (deviceId.empty() || joined.size() == proof.size())
        return player.answer<res_role_login>(res_role_login::kWrongLength);

    const std::string name = secrets::digest(joined);
    Login login = player.hall().storage().findLogin(kind, name).value_or(Login{kind, name});
    if (login.playerId == 0 && !createAccount(player, login, deviceId))
        return player.answer<res_role_login>(res_role_login::kTooManyAccounts);
    admit(player, login, deviceId);
}

void verifyVersion(Player& player, const req_verify_version& request)
{
    player.edition.reset();
    for (const Edition edition : {Edition::Overseas, Edition::Domestic}) {
        if (request.version == versionOf(edition) && !player.hall().controls().refuseVersion)
            player.edition = edition;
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

void ownLogin(Player& player, const req_raw_login& request)
{
    if (!player.edition)
        return player.answer<res_role_login>(res_role_login::kVersionError);
    if (!isValidWord(request.account) || !isValidWord(request.password))
        return player.answer<res_role_login>(res_role_login::kWrongLength);

    const std::optional<Login> login = player.hall().storage().findLogin(LoginKind::Own, request.account);
    if (login && secrets::matchesPassword(login->passwordHash, request.password))
        return admit(player, *login, request.deviceId);

    player.answer<res_role_login>(res_role_login::kWrongCredentials);
    if (++player.wrongPasswords >= kWrongPasswordsPerConnection)
        player.close("too many wrong passwords");
}

uint8_t tryToRegister(Player& player, const req_rawreg& request)
{
    if (!player.edition)
        return kRefused;
    if (!isValidWord(request.account) || !isValidWord(request.password) || request.deviceId.empty())
        return res_rawreg::kWrongLength;
    if (player.hall().storage().findLogin(LoginKind::Own, request.account))
        return res_rawreg::kAccountExists;

    Login login{LoginKind::Own, request.account, secrets::hashPassword(request.password)};
    return createAccount(player, login, request.deviceId) ? kResultOk : uint8_t(res_rawreg::kTooManyAccounts);
}

uint8_t tryToBind(Player& player, const req_bind_tourist& request)
{
    Storage& storage = player.hall().storage();
    if (player.loginKind != LoginKind::Tourist)
        return kRefused;
    if (!isValidWord(request.account) || !isValidWord(request.password))
        return res_bind_tourist::kWrongLength;
    if (storage.findLogin(LoginKind::Own, request.account))
        return res_bind_tourist::kAccountExists;

    storage.setLogin({LoginKind::Own, request.account, secrets::hashPassword(request.password), player.id()});
    player.loginKind = LoginKind::Own;
    return kResultOk;
}

void registerAccount(Player& player, const req_rawreg& request)
{
    player.answer<res_rawreg>(tryToRegister(player, request));
}

void bindTourist(Player& player, const req_bind_tourist& request)
{
    player.answer<res_bind_tourist>(tryToBind(player, request));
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
