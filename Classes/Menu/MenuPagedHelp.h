/// The slots' help: pictures that are paged in a circle with two arrows.
#pragma once

#include "Menu/MenuFullBase.h"

class MenuPagedHelp : public MenuFullBase {
public:
    struct Book;

protected:
    MenuPagedHelp(const Book& book, std::string title);

private:
    void buildArrows();
    void changePage();

    const Book& mBook;
    size_t mPage = 0;
    engine::Sprite* mPicture;
    engine::Label* mPageLabel;
};

class MenuShuihuHelp : public MenuPagedHelp {
public:
    MenuShuihuHelp();
};

class MenuYZMHelp : public MenuPagedHelp {
public:
    /// Set 0 is the 3 x 3 board's, set 1 the 3 x 5 board's.
    explicit MenuYZMHelp(int set);
};
