/// Binary glTF writing.
#pragma once

#include "models/Figure.h"

namespace painter {

/// One node for each joint, with vertex colours, and the joints' stand-ins as meshes on no node. The texture is
/// referred to by name and is not part of the file.
std::string encodeGltf(const Figure& figure);

} // namespace painter
