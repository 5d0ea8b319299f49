/// A 3D model for one of the game's cameras.
#pragma once

#include "engine/Model.h"
#include "velk/Exception.h"

namespace velk {

class MyNode3D : public engine::Model {
public:
    /// A group for other models.
    explicit MyNode3D(engine::CameraMask cameraMask) { setCameraMask(cameraMask); }

    /// Throws when the file does not load.
    MyNode3D(const std::string& file, engine::CameraMask cameraMask) : Model(file)
    {
        if (isEmpty())
            throw Exception("");
        setCameraMask(cameraMask);
    }
};

} // namespace velk
