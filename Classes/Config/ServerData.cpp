/*
 * Reads and writes a list of text lines in one document, with a configured list standing in for an
 * empty text.
 */
#include "Config/ServerData.h"

#include "Config/GlobalText.h"
#include "Config/LocalConfig.h"
#include "shared/android/Files.h"
#include "shared/android/SaveRecord.h"

#include <algorithm>

namespace {
constexpr const char* kFileName = "servers";
}

bool ServerData::load()
{
    const std::string text = Zorv::GetDataOfDoc(kFileName);
    // Saving an empty list also leads here, so the configured gates return at the next load.
    if (text.empty()) {
        entries = LocalConfig::GetServerConfigList();
    } else {
        std::ranges::remove_copy(Global::endedLines(text), std::back_inserter(entries), "");
    }
    return true;
}

void ServerData::save() const
{
    std::string text;
    for (const std::string& entry : entries)
        text += entry + '\n';
    Zorv::SaveDataToFile(Zorv::GetDocPath(kFileName), text.data(), text.size());
}
