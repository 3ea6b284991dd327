// What the categories of question are called on screen.
#pragma once

#include "rules/category.h"

#include <string>

namespace kelvaro {

class Localizable;

std::string categoryName(const Localizable& texts, Category category);

} // namespace kelvaro
