// The catalogue's lines, built into the module from resources/catalogue.txt when it is made.
#pragma once

#include <string_view>

namespace zb::web {

std::string_view catalogueText();

} // namespace zb::web
