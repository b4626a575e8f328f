// The fixture of a windowed program's window tests: each case starts from the
// program's values at start-up, with its window created and shown, and ends
// with the window destroyed. Include it after the program's Unit1.h and the
// test's start_values.h, whose Form1 and WartosciStartowe it uses.
#pragma once

#include <gtest/gtest.h>

#include "window_driver.h"

class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        WartosciStartowe();
        Application->CreateForm(&Form1);
        Form1->Show();
        ASSERT_TRUE(WaitMapped(Form1->Window()));
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }
};
