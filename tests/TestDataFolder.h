// Where the tests' fixtures live. The place is written into one generated source when the
// build is configured, so no compile line carries the checkout's path and a fresh clone's
// build takes every other test object from the compiler cache.
#pragma once

#include <string>

namespace tw::test {

std::string TestDataFolder();

}  // namespace tw::test
