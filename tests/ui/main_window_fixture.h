#pragma once
// A test that owns the main window: it is destroyed after every test.
#include <gtest/gtest.h>

#include "ui_harness.h"

class MainWindowTest : public testing::Test {
  protected:
    void TearDown() override { ui_test::CloseMainWindow(); }
};
