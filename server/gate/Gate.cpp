/*
 * Answers a client's HTTP requests from files: get checks the path and host and then picks a
 * branch by prefix or exact path, while upload takes in the avatars that get serves later. JSON
 * documents are read and parsed anew for each request, and the edition's language is chosen just
 * before they are written out. One mutex guards the switches, the configuration changes and the
 * download state; the condition variable that goes with it holds back requests for resource files
 * until another thread changes what they wait for.
 */
#include "server/gate/Gate.h"

#include "server/gate/Documents.h"
#include "server/tables/Rewards.h"

#include "velk/Encoders.h"
#include "velk/Keystream.h"
#include "velk/MD5Util.h"
#include "velk/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace server {
namespace {

constexpr const char* kJson = "application/json";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kPages = "pages/";
constexpr const char* kChinesePages = "pages/zh/";

bool holdsOnly(std::string_view text, std::string_view punctuation)
{
    // The characters are taken as unsigned because std::isalnum is undefined for negative values.
    // An empty text is refused, although all_of alone would accept it.
    return !text.empty() && std::ranges::all_of(text, [punctuation](unsigned char c) {
        return std::isalnum(c) || punctuation.find(char(c)) != std::string_view::npos;
    });
}

bool isSafePath(std::string_view path)
{
    // A double slash is refused because get cuts off a prefix: "/resources//x" would leave "/x",
    // and joining an absolute path to a folder drops the folder.
    return holdsOnly(path, "/._-") && path.find("..") == path.npos && path.find("//") == path.npos;
}

/// The number that the text spells, so that "0240100005" is the player 240100005 and no other.
std::optional<uint32_t> playerIdOf(std::string_view text)
{
    uint32_t id = 0;
    // from_chars takes no sign or leading space and reports a number too large for 32 bits as an
    // error; the check of the end refuses "12a".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void replaceAll(std::string& text, std::string_view mark, std::string_view value)
{
    // The search goes on behind the inserted value, which may hold the mark itself, as in
    // wordList: in "a\nb\n" the first break at 1 becomes "|1\n", and the search resumes at 4, past
    // the break just written.
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

Gate::Reply fileReply(const fs::path& path)
{
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // A folder can open as a stream on some platforms, so the kind of file is checked too. The
    // empty reply stands for kNotFound.
    if (!file || !fs::is_regular_file(path, ignored))
        return {};
    std::ostringstream content;
    content << file.rdbuf();
    return {Gate::kOk, std::move(content).str()};
}

/// Through another name, so that a reader never gets half a file.
bool replaceFile(const fs::path& path, std::string_view content)
{
    const fs::path draft = path.string() + ".new";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The flush brings a failed write to light before the rename, and the temporary stream is
    // closed by then. The draft's name is fixed, so two calls for one path must not overlap;
    // upload holds the mutex for that.
    if (!(std::ofstream(draft, std::ios::binary) << content << std::flush))
        return false;
    fs::rename(draft, path, error);
    return !error;
}

std::string_view formField(std::string_view form, const std::string& name)
{
    // The ampersand keeps a name from matching the tail of a longer one, and the form's first
    // field needs one before it as well. For "uid" in "&uid=7&key=ab", five characters are removed
    // and "7" is left. The result is a view into the form and is not decoded.
    const size_t at = form.find("&" + name + "=");
    if (at == form.npos)
        return {};
    form.remove_prefix(at + name.size() + 2);
    return form.substr(0, form.find('&'));
}

void change(rapidjson::Document& config, const std::string& key, const std::optional<std::string>& text)
{
    auto& allocator = config.GetAllocator();
    // Erased first in either case, since AddMember would otherwise add a second member of the same
    // name.
    config.EraseMember(key.c_str());
    if (!text)
        return;
    // The value is parsed with the configuration's own allocator, so that what it holds lives as
    // long as the document it moves into. The text 12 becomes a number, while a bare word fails to
    // parse and becomes a string.
    rapidjson::Document value(&allocator);
    if (value.Parse(text->c_str()).HasParseError())
        value.SetString(text->c_str(), allocator);
    config.AddMember(rapidjson::Value(key.c_str(), allocator), value.Move(), allocator);
}

/// Each edition is served its own language of a document's texts for players.
Gate::Reply translatedReply(rapidjson::Document& document, Edition edition)
{
    chooseLanguage(document, edition);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    document.Accept(writer);
    return {Gate::kOk, buffer.GetString(), kJson};
}

} // namespace

Gate::Gate(fs::path assetsFolder, const fs::path& dataFolder, size_t avatarBytes,
           std::function<bool(uint32_t)> isPlayer)
    : mAssets(std::move(assetsFolder)), mAvatars(dataFolder / "avatars"), mAvatarBytes(avatarBytes),
      mIsPlayer(std::move(isPlayer))
{}

Gate::Reply Gate::get(std::string_view path, const std::string& host, Edition edition)
{
    if (isDown())
        return {kUnavailable};
    // The host is checked as well because configuration writes it into JSON text, where a quote
    // would end the string around it.
    if (!isSafePath(path) || !holdsOnly(host, ".:-"))
        return {kBadRequest};

    if (takePrefix(path, "/resources/"))
        return resource(path);
    if (takePrefix(path, "/avatars/src/"))
        return avatar(path);
    if (takePrefix(path, "/pages/"))
        return page(path, edition);
    if (path == "/words")
        return wordList();
    if (path == "/achievements")
        return translated("achievements.json", edition);
    if (path == "/location/ip")
        return translated("location.json", edition);
    // Each channel has a folder of its own, and all get the same document; its name picks the rewards' cycle.
    constexpr std::string_view kSuffix = ".json";
    if (!path.ends_with(kSuffix))
        return Reply();
    std::string_view name = path.substr(path.rfind('/') + 1);
    name.remove_suffix(kSuffix.size());
    return configuration(host, edition, tables::signInCycleOf(name));
}

Gate::Reply Gate::document(std::string_view name, const char* contentType) const
{
    Reply reply = fileReply(mAssets / "gate" / name);
    reply.contentType = contentType;
    return reply;
}

Gate::Reply Gate::configuration(const std::string& host, Edition edition, SignInCycle cycle)
{
    std::string text = document("config.json", kJson).body;
    replaceAll(text, "{gate}", "http://" + host);
    replaceAll(text, "{server}", host.substr(0, host.find(':')) + ':' + std::to_string(kGamePort));
    replaceAll(text, "{version}", versionOf(edition, cycle));

    rapidjson::Document config;
    if (config.Parse(text.c_str()).HasParseError() || !config.IsObject())
        return {kUnavailable};

    const std::lock_guard lock(mMutex);
    // Applied before the language is chosen, so a changed value may itself be a text in both
    // languages.
    for (const auto& [key, value] : mConfigChanges)
        change(config, key, value);
    return translatedReply(config, edition);
}

Gate::Reply Gate::translated(const char* name, Edition edition) const
{
    rapidjson::Document json;
    if (json.Parse(document(name, kJson).body.c_str()).HasParseError())
        return {kUnavailable};
    return translatedReply(json, edition);
}

Gate::Reply Gate::page(std::string_view name, Edition edition) const
{
    // A page that has not been written in Chinese is read in English.
    if (edition == Edition::Domestic) {
        if (Reply chinese = document(kChinesePages + std::string(name), kHtml); chinese.status == kOk)
            return chinese;
    }
    return document(kPages + std::string(name), kHtml);
}

Gate::Reply Gate::wordList() const
{
    Reply reply = fileReply(mAssets / "gate" / "words.txt");
    // A client drops the last two bytes of every line.
    replaceAll(reply.body, "\n", "|1\n");
    // Last, because it works on the finished bytes, line endings included.
    velk::applyKeystream(reply.body.data(), reply.body.size());
    return reply;
}

Gate::Reply Gate::resource(std::string_view name)
{
    const size_t slash = name.find('/');
    const std::string_view group = name.substr(0, slash);
    std::error_code ignored;
    // A group exists only if it has an index; a name without a slash names no file in a group.
    if (slash == name.npos || !fs::exists(mAssets / group / "index", ignored))
        return {};

    if (name.substr(slash) != "/index") {
        std::unique_lock lock(mMutex);
        const std::string key(group);
        ++mWaitingFiles[key];
        // The wait releases the mutex, so the setters can run meanwhile. Fail ends it at once,
        // Hold keeps even an allowed file back, and Serve lets a file go if the gate is not
        // metered or its group has been allowed.
        mDownloadsChanged.wait(lock, [this, &key] {
            return mDownloads == Downloads::Fail ||
                   (mDownloads == Downloads::Serve && (!mMetered || mFileAllowed[key]));
        });
        --mWaitingFiles[key];
        // The permission is used up under the same lock: if two requests of a group wake together,
        // the first takes it and the second finds it gone and waits on.
        mFileAllowed[key] = false;
        if (mDownloads == Downloads::Fail)
            return {kUnavailable};
    }
    // Read after the lock is released, so a large file does not hold up other requests.
    return fileReply(mAssets / name);
}

Gate::Reply Gate::upload(std::string_view form)
{
    if (isDown())
        return {kUnavailable};

    const std::string_view playerId = formField(form, "uid");
    const std::string_view picture = formField(form, "data");
    const std::optional<uint32_t> id = playerIdOf(playerId);
    if (!id || picture.empty() || !velk::Base64Encoder::IsValidCoded(picture))
        return {kBadRequest};
    // The limit applies to the Base64 text, which is also what is stored and served.
    if (picture.size() > mAvatarBytes)
        return {kTooLarge};

    velk::MD5Util signature;
    // The order is part of the signature: the picture, the id exactly as the form spells it, then
    // the salt.
    signature.update(picture);
    signature.update(playerId);
    signature.update(velk::Settings::current().avatarSalt);
    if (signature.finish(false) != formField(form, "key"))
        return {kForbidden};
    // Every client has the salt, so a signature proves little: at least the picture is that of a player, and a
    // player's new picture takes the place of the old one.
    if (!mIsPlayer(*id))
        return {kNotFound};

    const std::lock_guard lock(mMutex);
    // Named by the number and not by the text sent, so "007" and "7" share one file, and avatar
    // finds it under either.
    return replaceFile(mAvatars / std::to_string(*id), picture) ? Reply{kOk, "ok", "text/plain"} : Reply{kUnavailable};
}

Gate::Reply Gate::avatar(std::string_view playerId) const
{
    const std::optional<uint32_t> id = playerIdOf(playerId);
    return id ? fileReply(mAvatars / std::to_string(*id)) : Reply();
}

void Gate::setConfig(const std::string& key, std::optional<std::string> value)
{
    const std::lock_guard lock(mMutex);
    // An empty value is stored too, as the order to leave the key out; it does not bring back the
    // file's own value.
    mConfigChanges[key] = std::move(value);
}

void Gate::setDown(bool down)
{
    const std::lock_guard lock(mMutex);
    // Looked at only when a request begins: one that already waits in resource goes on waiting.
    mDown = down;
}

bool Gate::isDown()
{
    const std::lock_guard lock(mMutex);
    return mDown;
}

void Gate::setDownloads(Downloads downloads)
{
    const std::lock_guard lock(mMutex);
    mDownloads = downloads;
    mDownloadsChanged.notify_all();
}

void Gate::meterFiles(bool metered)
{
    const std::lock_guard lock(mMutex);
    mMetered = metered;
    mDownloadsChanged.notify_all();
}

void Gate::allowFile(const std::string& group)
{
    const std::lock_guard lock(mMutex);
    // The permission stays if no request waits yet, and the group's next file then passes without
    // a stop.
    mFileAllowed[group] = true;
    mDownloadsChanged.notify_all();
}

bool Gate::awaitsFile(const std::string& group)
{
    const std::lock_guard lock(mMutex);
    // False between allowFile and the moment the waiting request takes its permission, so a caller
    // that polls does not allow the same file twice.
    return mMetered && mWaitingFiles[group] > 0 && !mFileAllowed[group];
}

} // namespace server
