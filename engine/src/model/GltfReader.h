/// Binary glTF to `ModelData`. Nothing in the file is trusted.
#pragma once

#include "model/ModelData.h"

namespace engine {

/// Reads the default scene's triangles and the first animation. Images are files named by their URI; embedded ones,
/// skins and morph targets are passed over. Throws, saying what is wrong.
ModelData readGltf(std::string_view bytes);

} // namespace engine
