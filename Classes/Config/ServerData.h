/// The gate addresses of the debug server chooser, kept one to a line in the document "servers".
#pragma once

#include <string>
#include <vector>

class ServerData {
public:
    /// Appends the file's entries. Without a file the list becomes that of every channel's gate.
    bool load();
    void save() const;

    /// Host, port and path, without a scheme.
    std::vector<std::string> entries;
};
