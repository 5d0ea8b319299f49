/*
 * Maps the server's refusal codes for player-written text to text keys; the null for other codes
 * lets a caller tell them apart.
 */
#include "Menu/TextFaults.h"

#include "Protocol/PlayerText.h"

const char* textFaultKey(uint8_t result)
{
    switch (result) {
    case PlayerText::kNotUtf8: return "TextNotUtf8";
    case PlayerText::kControlCharacter: return "TextControlCharacter";
    case PlayerText::kInvisibleCharacter: return "TextInvisibleCharacter";
    case PlayerText::kBlank: return "TextBlank";
    case PlayerText::kSpacesAtEnds: return "TextSpacesAtEnds";
    default: return nullptr;
    }
}
