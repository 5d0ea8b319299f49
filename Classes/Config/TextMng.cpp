#include "Config/TextMng.h"

#include "Config/Const.h"
#include "Config/GlobalText.h"
#include "velk/CaptionLanguages.h"
#include "velk/Format.h"

namespace {

char escapedBy(char letter)
{
    switch (letter) {
    case 'C':
    case 'c': return ',';
    case 'N':
    case 'n': return '\n';
    case 'Q':
    case 'q': return '"';
    default: return letter;
    }
}

} // namespace

void fixEndL(std::string& text)
{
    size_t length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\')
            text[length++] = text[i];
        else if (++i < text.size())
            text[length++] = escapedBy(text[i]);
    }
    text.resize(length);
}

TextMng* TextMng::getShared()
{
    static TextMng instance;
    return &instance;
}

void TextMng::init(std::string_view data)
{
    for (const std::string& record : Global::unpack(data)) {
        std::vector<std::string> cells = Global::SplitString(record, ",");
        if (cells.size() < 2)
            continue;
        for (std::string& cell : cells)
            fixEndL(cell);
        mTable.try_emplace(cells.front(), cells.begin() + 1, cells.end());
    }
}

std::string_view TextMng::captionLanguage(int column)
{
    return column == kChinese ? velk::kChineseCaptions : std::string_view();
}

std::string TextMng::get(std::string_view key)
{
    const TextMng& table = *getShared();
    if (const std::string* text = table.find(key))
        return *text;
    if (table.mMissingKeyObserver)
        table.mMissingKeyObserver(key);
    return Const::DebugMode ? std::string(key) + "**+**" : "...";
}

std::string TextMng::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = velk::vformat(format, arguments);
    va_end(arguments);
    return text;
}

const std::string* TextMng::find(std::string_view key) const
{
    const auto entry = mTable.find(key);
    const auto column = static_cast<size_t>(mLangIndex);
    return entry != mTable.end() && column < entry->second.size() ? &entry->second[column] : nullptr;
}

void TextMng::setMissingKeyObserver(std::function<void(std::string_view key)> observer)
{
    mMissingKeyObserver = std::move(observer);
}
