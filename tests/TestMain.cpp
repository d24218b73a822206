/*
 * Initializes Google Test, has every test start fresh, then runs them all.
 */
#include "FreshStart.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    tw::test::StartEveryTestFresh();
    return RUN_ALL_TESTS();
}
