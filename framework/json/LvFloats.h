#pragma once
// A list asset of float level values.
#include "framework/json/Base.h"
#include "framework/Names.h"

namespace Tsrn::Tessaran::Config {

class LvFloats : public Base<Struct::LV_Float> {};

}  // namespace Tsrn::Tessaran::Config
