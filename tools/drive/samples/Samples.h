/// Every dialog and widget with sample content: what the driver's `open` shows, and what one test opens in turn.
///
/// Each area has a file in this folder, with a row for each class:
///
///     const samples::Area kDialogs{
///         {"MenuSound", [] { return new MenuSound; }},
///         {"TextButton", [] { return centred(new TextButton(...)); }},
///     };
#pragma once

#include "engine/Node.h"

namespace samples {

struct Sample {
    /// The class's name. A second look of the same class adds a suffix: "MenuAlert.question".
    std::string name;
    /// Makes the node, in place on the screen. It may first put the data that the node shows into the data hub.
    std::function<engine::Node*()> make;
};

/// Adds its rows to the catalogue as the program starts.
struct Area {
    Area(std::initializer_list<Sample> rows);
};

/// In alphabetical order.
std::vector<std::string> names();

/// Adds the sample to the dialog layer, starting a game scene if there is none. Null for an unknown name.
engine::Node* open(std::string_view name);

} // namespace samples
