/// Text in several colours and sizes, centred on the node, from a rich-text document:
///
///     {"c": "FFFFFFFF", "s": 20, "d": [{"t": "Ann", "c": "FFD700FF"}, {"t": " won", "s": 24}]}
///
/// "d" lists the runs. A run without its own colour ("c", RRGGBBAA, always drawn opaque) or size ("s") takes the
/// document's.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class MyRichText : public velk::MyNode {
public:
    MyRichText();

    /// Appends the document's runs. Whatever is malformed is left out silently.
    void setData(std::string_view document);
    void cleanText() { mRuns->clear(); }
    /// Replaces everything by one run.
    void setString(const std::string& text, engine::Color color, float fontSize);

    engine::RichText* richText() const { return mRuns; }

private:
    engine::RichText* mRuns;
};
