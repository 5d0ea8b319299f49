/*
 * Keeps the closed hints as bits of one number, read once at creation and saved whole on each
 * close.
 */
#include "Part/GuidSetting.h"

#include "Config/LocalSave.h"

GuidSetting::GuidSetting() : mShown(LocalSave::Get()->getGuide()) {}

GuidSetting* GuidSetting::Get()
{
    static velk::RunSingleton<GuidSetting> instance;
    return instance.get();
}

void GuidSetting::close(Where where)
{
    mShown |= bitOf(where);
    LocalSave::Get()->setGuide(mShown);
}
