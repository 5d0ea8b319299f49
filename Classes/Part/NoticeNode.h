/// The marquee: a bar with a line of rich text that slides down from above the screen.
#pragma once

#include "Part/MyRichText.h"

class NoticeNode : public velk::MyNode {
public:
    /// Starts hidden, above the top edge.
    NoticeNode();

    /// Takes a rich-text document.
    void setDocument(std::string_view document);
    void show(float seconds);
    void hide();

private:
    MyRichText* mText;
};
