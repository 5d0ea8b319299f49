/*
 * Looks up the configurations of a kind without creating an entry.
 */
#include "Data/RedPkgMng.h"

#include "Data/Lookup.h"

const std::vector<CRedPkgConfig>* RedPkgMng::getConfigs(int kind) const
{
    return findValue(mConfigs, kind);
}
