/// The fishing game's help: a card for each kind of fish, with its picture, its name and what it pays.
#pragma once

#include "Menu/MenuFramed.h"
#include "engine/ScrollView.h"

class MenuFishHelp : public MenuMidBase {
public:
    MenuFishHelp();

    engine::ScrollView* view() const { return scrollView; }
    engine::Node* cards() const { return container; }

private:
    engine::Node* container = nullptr;
    engine::ScrollView* scrollView = nullptr;
};

/// One kind's card. A kind that the fish table lacks gives an empty node.
class FishItem : public velk::MyNode {
public:
    explicit FishItem(int kind);

    /// The name with the pay: "Orca x 100-199", "Turtle x 20", or the bare name of a fish that pays nothing.
    static std::string payText(const std::string& name, int kind);
};
