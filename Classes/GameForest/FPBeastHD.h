/// The winning animal close up in the stage's middle: it calls out, leaps and cheers. For the specials it brings
/// along the same beast in all three colours, or all four beasts of the colour round it.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class FPBeastHD : public velk::MyNode3D {
public:
    /// A silent one plays no voice and shows at once. Throws for a beast off the table.
    FPBeastHD(int beast, bool silent);

    static const char* modelOf(int beast);
    int beast() const { return mBeast; }

    /// One of three copies round the middle, i = 0 to 2.
    void setAs3Lit(int i);
    /// One of four copies circling the middle, i = 0 to 3.
    void setAs4Lit(int i);
    /// The beast in all three colours, in place of this one.
    void showLit3();
    /// All four beasts, round this one.
    void showLit4();
    /// Fades out, and goes a second later.
    void endShow();

private:
    void fadeInModel(float seconds);

    int mBeast;
    velk::MyNode3D* mModel = nullptr;
};
