#pragma once

#include "support/screen_fixture.h"

namespace process_test {
using namespace screen_test;
} // namespace process_test
