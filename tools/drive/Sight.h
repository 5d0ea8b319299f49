/// What a player can see of the scene graph.
#pragma once

#include "Words.h"
#include "engine/Node.h"

#include <iosfwd>

namespace drive {

using NodeTest = std::function<bool(engine::Node&)>;

/// The picture that a sprite or a strip label shows, and the text of a label; null for other nodes.
const std::string* imageOf(engine::Node& node);
const std::string* textOf(engine::Node& node);

/// Reads `image NAME`, `key KEY`, `text "PART"`, `layer CLASS`, `dialog CLASS` or `node CLASS`; or `negative`, a
/// label that shows a figure below 0.
NodeTest readTarget(Words& words);

/// The visible nodes that pass the test, the scene's and then the host's, parents before children.
std::vector<engine::Node*> findVisible(const NodeTest& test);

/// The middle of the node's box is on the screen, and not scrolled out of its list.
bool isInReach(engine::Node& node);

void printTree(std::ostream& out);

} // namespace drive
