/// Where the player's prizes are sent: real name, mobile number and address. It shows what the server holds, edits
/// each through the host's text input, checks them and stores them on the server.
#pragma once

#include "Data/MyPersonalData.h"
#include "Menu/MenuFramed.h"
#include "shared/android/TextInput.h"

#include <string>

class ScrollLabel;
struct res_modify_player_info;

class MenuPersonalInfo : public MenuFatBase {
public:
    /// In characters, so that each fits its field and the request its frame.
    static constexpr size_t kLongestName = 20;
    static constexpr size_t kLongestAddress = 100;
    static constexpr size_t kPhoneDigits = 11;

    /// How the host's input box asks for a field.
    struct Field {
        const char* promptKey;
        Zorv::Text::EInputType kind;
        /// The host's input box takes no notice of them.
        int limit1;
        int limit2;
    };

    MenuPersonalInfo();

    /// Asks first when something was edited and not committed.
    bool onClose() override;

    /// What the form holds now.
    const MyPersonalData& edited() const { return mEdited; }

    void setName(const std::string& name);
    /// Keeps the digits alone.
    void setPhone(const std::string& phone);
    void setAddress(const std::string& address);
    void commit();

    /// Eleven digits from a 1.
    static bool isPhoneNumber(const std::string& phone);
    /// The key of the text that refuses the commit, or null when it may go.
    static const char* refusalOf(const MyPersonalData& edited, const MyPersonalData& stored);

private:
    void buildFields();
    void buildCaptions();
    void ask(const Field& field, const std::string& current, std::function<void(std::string)> onText);
    /// Over its longest, a text is refused and the player told so.
    bool fits(const std::string& text, size_t longest);
    void committed(const res_modify_player_info& reply);

    MyPersonalData mEdited;
    engine::Label* mName = nullptr;
    engine::Label* mPhone = nullptr;
    ScrollLabel* mAddress = nullptr;
    engine::Sprite* mAddressBox = nullptr;
};
