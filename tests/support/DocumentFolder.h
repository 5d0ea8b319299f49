/// A fresh, temporary document folder. Make it before anything asks for a document path: the client asks only once.
#pragma once

#include "engine/Files.h"
#include "support/TempFolder.h"

class DocumentFolder : public TempFolder {
public:
    DocumentFolder() { engine::files::setDocumentFolder(path()); }
};
