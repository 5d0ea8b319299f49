/// Reading a particle file: an XML property list with one flat dictionary.
#pragma once

#include "engine/Particles.h"

#include <optional>

namespace engine {

struct ParticleFile {
    Emitter emitter;
    Vec2 position;

    /// Nothing, and a reported fault, when the file or its picture does not load.
    static std::optional<ParticleFile> load(const std::string& name);
};

} // namespace engine
