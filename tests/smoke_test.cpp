/*
 * Checks that engineOutput holds no text when the test starts.
 */
#include <gtest/gtest.h>

#include "core/table.h"

TEST(EngineOutput, StartsEmpty) { EXPECT_TRUE(engineOutput.str().empty()); }
