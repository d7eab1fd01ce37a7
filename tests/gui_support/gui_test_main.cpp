// The main of every window-side test executable: the application object
// exists before the first test, on the offscreen platform unless the caller
// chose another one.

#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
