#include "Config/Locz.h"

#include "Config/Json.h"
#include "Config/LocalConfig.h"
#include "shared/android/Alert.h"
#include "shared/android/Files.h"

Locz* Locz::Get()
{
    static Locz instance;
    return &instance;
}

void Locz::init()
{
    const auto document = Json::parseObject(Zorv::GetDataOfRes("init.json"));
    const auto member = [&](const char* name) -> const Json::Value& { return Json::member(document, name); };

    const bool wellFormed = member("version").IsNumber() && member("image").IsBool() && member("remote").IsBool() &&
                            member("config").IsString() && member("server").IsNumber() && member("package").IsString();
    if (!wellFormed) {
        Zorv::ShowAlert("error", "init error data");
        return;
    }

    image = member("image").GetBool();
    remote = member("remote").GetBool();
    version = Json::toInt(member("version"));
    config = member("config").GetString();
    server = static_cast<ServerKind>(Json::toInt(member("server")));
    package = member("package").GetString();

    // The first lookup fixes Version.
    GetConfigStr();
}
