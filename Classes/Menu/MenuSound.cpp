/*
 * Builds one icon and one slider for each row of a table, which pairs a picture with the getter
 * and setter of one volume in Audio. Opening the dialog reads the volumes; moving a slider writes
 * its volume at once, so there is nothing to confirm.
 */
#include "Menu/MenuSound.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Menu/DialogKit.h"
#include "engine/Slider.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuSound {

struct Row {
    SpriteInfo icon;
    int (Audio::*volume)() const;
    void (Audio::*setVolume)(int);
};

const Row kRows[] = {
    {{"image_menu_sound_sound.png", {-207, 26}}, &Audio::getSoundVolume, &Audio::setSoundVolume},
    {{"image_menu_sound_music.png", {-207, -88}}, &Audio::getMusicVolume, &Audio::setMusicVolume},
};
constexpr const char* kTrack = "image_menu_sound_slider_2.png";
constexpr const char* kProgress = "image_menu_sound_slider.png";
constexpr const char* kBall = "image_menu_sound_ball.png";
constexpr float kSliderX = 59;

} // namespace SrcMenuSound

MenuSound::MenuSound() : MenuLitBase(1, false, 0, true)
{
    using namespace SrcMenuSound;

    setTitle(TextMng::get("Sound"));
    for (const Row& row : kRows) {
        addChild(centred(LoadSprite(row.icon)));

        Slider* slider = addChild(new Slider(kTrack, kProgress, kBall));
        slider->setPosition(ccex::P::middle(kSliderX, row.icon.position.y));
        // The position is set before the change handler, so showing the current volume does not
        // write it back.
        slider->setPercent(std::invoke(row.volume, Audio::getInstance()));
        // Holding the row by reference is sound because kRows lives as long as the program.
        slider->setOnChange([&row](int percent) { std::invoke(row.setVolume, Audio::getInstance(), percent); });
    }
}
