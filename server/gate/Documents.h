/// The files of assets/gate, which the gate serves and from which the server also learns what the clients are told.
/// A text for players in them is written {"en": "...", "zh": "..."}, and each edition reads the text of its language.
#pragma once

#include "server/Basics.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// The whole file, or an empty text when it cannot be read.
std::string readFile(const std::filesystem::path& path);
/// A file of the gate's folder in the assets.
std::string readGateDocument(const std::filesystem::path& assetsFolder, const std::string& name);

/// What a player of the edition reads of a value: a plain text as it stands, or the edition's of a text in both
/// languages. Nothing for any other value.
std::optional<std::string> textIn(const rapidjson::Value& value, Edition edition);
/// Puts in place of every text in both languages, however deep, the edition's; a client reads plain texts.
void chooseLanguage(rapidjson::Value& value, Edition edition);

} // namespace server
