/*
 * Registers samples of the two purchase dialogs, both built with an empty first argument.
 */
#include "Menu/MenuKexoMai.h"
#include "Menu/MenuSelectPayType.h"
#include "samples/Samples.h"

namespace {

const samples::Area kPurchases{
    {"MenuKexoMai", [] { return new MenuKexoMai({}); }},
    {"MenuSelectPayType", [] { return new MenuSelectPayType({}); }},
};

} // namespace
