/// A player's joss: three incense sticks on an altar, its points, and who came to pray. Anybody may light the incense,
/// the owner too, while it is not burning; while it burns the sticks shorten second by second and the stove rests.
#pragma once

#include "Menu/MenuFullBase.h"

class Joss;
class PrayVisitors;
struct res_pray_joss;

class MenuPrayJoss : public MenuFullBase {
public:
    /// Shows that player's joss in place of one that is open.
    static void Open(uint32_t uid);

    explicit MenuPrayJoss(uint32_t uid);

    /// Asks for the visitors, and shows the joss once they have come.
    void loadData();
    void onLoadDataOk();
    void updateJossPoints();
    /// Burning or idle, as the owner's record says now.
    void updatePrayState();
    void pray();
    /// Lights the stove, blinking, or puts it out.
    void showStove(bool shown);

private:
    void buildBackground();
    void buildAltar();
    void buildVisitors();
    void buildHelp();

    void onPray();
    /// A second of the incense.
    void burn();
    void onIdle();
    void showPrayOKWords();
    void onPrayed(const res_pray_joss& reply);
    static void showHelp();

    uint32_t mOwner;
    engine::Sprite* mGlow = nullptr;
    engine::ImageItem* mStove = nullptr;
    engine::Sprite* mStoveLit = nullptr;
    PrayVisitors* mVisitors = nullptr;
    engine::StripLabel* mPoints = nullptr;
    std::vector<Joss*> mSticks;
};
