#include "SDK/ExQiyu.h"

#include "SDK/ThirdSDK.h"

ExQiyu* ExQiyu::Get()
{
    static ExQiyu instance;
    return &instance;
}

void ExQiyu::init(const std::string& appKey, const std::string& title)
{
    ThirdSDK::Get()->call("qiyu-init", appKey + "\n" + title);
}

void ExQiyu::connect()
{
    ThirdSDK::Get()->call("qiyu-open", "");
}
