/// The identity of this build, read once at launch from the packaged "init.json".
#pragma once

#include <string>

/// Which gate the build asks for its configuration.
enum ServerKind : int {
    kServerIos = 0,
    kServerAndroid = 1,
    kServerOverseas = 2,
    kServerAndroidOnIosPort = 3,
};

class Locz {
public:
    static Locz* Get();

    /// Any fault in the file shows an alert and leaves every field as it was.
    void init();

    bool isOutsea() const { return server == kServerOverseas; }

    /// Packaged images are scrambled.
    bool image = true;
    /// Resource groups that are not packaged are downloaded; otherwise every group counts as present.
    bool remote = true;
    /// Picks variants of images.
    int version = 0;
    /// The name of the gate's configuration document.
    std::string config;
    /// The key of this build's row in the channel table.
    std::string package;
    ServerKind server = kServerIos;
};
